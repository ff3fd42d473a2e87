#pragma once
// An endless pulse between the rest scale and `scale` times it, on real time, so it keeps
// moving while the game is paused.
#include "platform/behaviour.h"

namespace menu {

class ButtonZ : public eng::Behaviour {
 public:
  float sc = 0;       // current x and y scale
  float startSc = 0;  // rest scale, the x scale at creation
  int step = 0;       // 1 shrinking, 0 growing
  float scale = 0;    // scene: peak factor; 0 means 1.2
  float speed = 0;    // scene: scale units per second; 0 means 0.3

  void onCreate() override;
  void onFrame() override;
};

}  // namespace menu
