#pragma once
// Receives resource (8) and archive (11) results from the bridge. The base ignores them.
#include <string>

#include "platform/behaviour.h"

class PELLCallBack : public eng::Behaviour {
 public:
  virtual void onCallBack(int type, std::string msg) {
    (void)type;
    (void)msg;
  }
};
