#pragma once
// Pops an element in from nothing, then pulses it between its size and `scale` times its size.
// It runs on real time, so it keeps moving while the game is paused.
#include "platform/behaviour.h"

namespace match_flow {

class ScaleZfromZero : public eng::Behaviour {
 public:
  float sc = 0;          // current x and y scale
  float startSc = 0;     // x scale at creation
  int step = 0;          // 1 shrinking, 0 growing
  float scale = 0;       // peak factor; 0 means 1.2
  float zoomSpeed = 0;   // pulse rate after the pop-in, scale units per second
  float startSpeed = 0;  // pop-in rate; 0 means 0.3
  float speed = 0;       // rate in use
  int trig = 0;          // times a shrinking phase has ended

  void onCreate() override;
  void onFrame() override;
};

}  // namespace match_flow
