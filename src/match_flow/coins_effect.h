#pragma once
// One coin of a burst: it waits up to half a second, flies to the coin counter for 1.5 seconds
// and removes itself, or lands there earlier, telling the counter ("CoinLanded").
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class CoinsEffect : public eng::Behaviour {
 public:
  std::string counterName;  // name of the coin counter to fly to
  eng::Ref mainGoldIco;     // that counter
  float timer = 0;          // waits while positive, flies while negative, gone below -1.5

  static constexpr float kScatter = 0.09f;
  static constexpr float kMaxWait = 0.5f;
  static constexpr float kFlySeconds = 1.5f;
  static constexpr float kFlyRate = 4;
  static constexpr float kLanded = 0.15f;  // this near the counter, a coin has landed

  void onCreate() override;
  void onFrame() override;
};

}  // namespace match_flow
