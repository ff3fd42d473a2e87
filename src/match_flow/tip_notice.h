#pragma once
// The "no video ready" notice: Play shows it for a moment of real time (it is mostly asked for
// while the game is paused), then it goes back out of view.
#include "platform/behaviour.h"

namespace match_flow {

class TipNotice : public eng::Behaviour {
 public:
  eng::Vec3 shownAt{0};   // local position while shown: where the scene placed it
  float showSeconds = 2;  // real seconds on screen
  float timer = 0;        // real seconds left on screen

  static constexpr float kHiddenHeight = 999;

  void onCreate() override;
  void onFrame() override;
  void Play();
};

}  // namespace match_flow
