#pragma once
// The squash-and-overshoot of a pressed in-world button: attached by the controller that saw the
// press, it shrinks the button to 0.8, grows it to 1.1 and settles at 1 (times its rest size),
// then removes itself. It runs on game time, so it stands still while the game is paused.
#include "platform/behaviour.h"

namespace match_flow {

class ButtonClickEffect : public eng::Behaviour {
 public:
  float timer = 0;          // seconds since the press (counted only)
  float speed = 1.5f;       // scale units per second
  float start_x = 1;        // x scale before the press
  int step = 0;             // 0 growing, 1 shrinking
  eng::Vec3 startedPos{1};  // full local scale before the press
  bool go = false;          // the animation runs

  static constexpr float kSquash = 0.8f;
  static constexpr float kOvershoot = 1.1f;

  void onCreate() override;
  void onFrame() override;
  // Restores the rest size at once and removes the effect; called before a new press is animated.
  void StartPos();

 private:
  void finish();
};

// What both controllers do with a pressed button: restore a running effect, start a new one.
void restartClickEffect(eng::GameObject& button);

}  // namespace match_flow
