#pragma once
// Keeps an interface object at an edge or a corner of the main camera's view, inside the safe
// area: the interface follows the screen's shape. The object's parent faces the camera squarely
// at scale 1 (a camera child, or a page in front of the camera).
#include "platform/behaviour.h"

namespace eng {

class ScreenAnchor : public Behaviour {
 public:
  Vec2 edge{0};    // per axis: -1 the left or bottom edge, 1 the right or top, 0 left alone
  Vec2 margin{0};  // in from that edge, in the parent's units
  Vec2 centre{0};  // the point of the parent's plane straight ahead of the camera

  void onStart() override { place(); }
  void onAfterFrame() override { place(); }

 private:
  void place();
};

}  // namespace eng
