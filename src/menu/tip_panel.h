#pragma once
// The tip panel's show animation: on "Play" it pops into view and leaves again after a while,
// on real time so that it also shows while the game is paused.
#include "platform/behaviour.h"

namespace menu {

class TipPanel : public eng::Behaviour {
 public:
  float showSeconds = 1.6f;  // scene: how long a tip stays
  float left = 0;            // seconds until the tip leaves; 0 when hidden

  void onFrame() override;
  void Play();
};

}  // namespace menu
