#pragma once
// Pulses a button between its size and `scale` times its size on game time, so it stands still
// while the game is paused.
#include "platform/behaviour.h"

namespace match_flow {

class ButtonZfix : public eng::Behaviour {
 public:
  float sc = 0;       // current x and y scale
  float startSc = 0;  // x scale at creation
  int step = 0;       // 1 shrinking, 0 growing
  float scale = 0;    // peak factor; 0 means 1.2
  float speed = 0;    // scale units per second; 0 means 0.3

  void onCreate() override;
  void onFrame() override;
};

}  // namespace match_flow
