#pragma once
// Turns the bridge's login results into the Android instance's login callback and keeps the
// bridge's logged-in flag.
#include "sdk/android/login_listener.h"
#include "sdk/sdk_callbacks.h"

namespace Umbrix {

class PellSdkLoginListener : public LoginListener {
 public:
  FlagAction OnLoginResult;

  void Initialize(FlagAction onLoginResult) { OnLoginResult = std::move(onLoginResult); }
  void InitSDKSuccessful() override {}
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;
};

}  // namespace Umbrix
