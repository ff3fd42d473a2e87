#pragma once
// A bar that grows along x to score / 100 over three seconds.
#include "platform/behaviour.h"

namespace match_flow {

class Shkala : public eng::Behaviour {
 public:
  float fixS = 0;   // target x scale
  float timer = 0;  // seconds since the last SetScore; the bar moves for 3 seconds

  static constexpr float kGrowSeconds = 3;
  static constexpr float kRate = 10;

  void SetScore(int s);
  void onFrame() override;
};

}  // namespace match_flow
