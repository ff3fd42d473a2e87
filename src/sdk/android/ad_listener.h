#pragma once
// Receives rewarded-video results from the bridge.
#include <string>

#include "platform/behaviour.h"

class ADListener : public eng::Behaviour {
 public:
  virtual void RewardVideo(std::string code) = 0;  // "1": watched to the reward
};
