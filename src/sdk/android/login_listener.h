#pragma once
// Receives initialisation and login results from the bridge.
#include "platform/behaviour.h"

class LoginListener : public eng::Behaviour {
 public:
  virtual void InitSDKSuccessful() = 0;
  virtual void InitSDKFail() = 0;
  virtual void LoginSuccess() = 0;
  virtual void LoginFail() = 0;
};
