#pragma once
// Input state of the current frame, filled by the host (window, script) before the frame runs.
#include <map>
#include <set>
#include <string>

#include "platform/math.h"

namespace eng {

enum class Key { Back, A, Left, Right, Up, Down, W, S, D, Space, Enter, F1, F2, F3, F11 };

struct Input {
  // First touch or left mouse button, in screen pixels with the origin at the bottom left.
  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;
  bool pointerUp = false;  // went up this frame
  Vec2 pointer{0};
  std::set<Key> keysDown;  // pressed this frame
  // Pressed last frame and taken by no behaviour: the host may hand them to the system (the
  // browser's back goes back in its history when the game did nothing with it).
  std::set<Key> keysLeft;
  std::set<Key> keysHeld;
  // Direction from the keyboard or a script joystick, each axis in -1..1; the virtual
  // joystick turns it into a stick deflection.
  Vec2 keyAxes{0};
  // Named axes, written by the virtual joystick ("Horizontal", "Vertical").
  std::map<std::string, float, std::less<>> axes;

  float axis(std::string_view name) const;
  bool keyDown(Key k) const { return keysDown.count(k) > 0; }
  bool keyHeld(Key k) const { return keysHeld.count(k) > 0; }
  // A behaviour that acted on a key press takes it: later readers of this frame don't see it.
  void takeKey(Key k) { keysDown.erase(k); }
  // Clears what only lasts one frame; called by the world after each frame.
  void endFrame();
  void pressPointer(Vec2 at);
  void releasePointer();
  void pressKey(Key k);
  void releaseKey(Key k);
};

}  // namespace eng
