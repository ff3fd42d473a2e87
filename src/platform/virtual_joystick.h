#pragma once
// The on-screen joystick: appears where the pointer goes down, its stick follows the pointer
// within reach, and it reports the axes "Horizontal" and "Vertical". Keyboard and scripted
// directions (Input::keyAxes) deflect the same stick. Base and stick live in screen pixels;
// their ScreenCircle drawings are switched off while the game is paused.
#include "platform/behaviour.h"

namespace eng {

class VirtualJoystick : public Behaviour {
 public:
  Ref base;                   // moved to where the pointer goes down
  Ref stick;                  // moved with the pointer, at most reach pixels from the base
  float reach = 90;           // pixels of full deflection
  Vec2 rest{0.5f, 1.0f / 6};  // where the base waits when the pointer is up, as a share of the screen
  bool dragging = false;

  void onFrame() override;

 private:
  void place(Vec2 basePos, Vec2 offset);
};

}  // namespace eng
