#pragma once
// What a tap touches: the object whose collider the main camera's ray through the pointer hits
// first. Everything pressable (menu entries, match buttons, ad screens) asks here.
#include "platform/ref.h"

namespace eng {

class World;

inline constexpr float kTapReach = 1000;  // as far as a camera draws

// The object under the pointer within reach, whether or not it is down; nothing without a
// main camera.
Ref pointedObject(World& world, float reach = kTapReach);
// The object under the pointer in the frame it went down; nothing in any other frame.
Ref tappedObject(World& world, float reach = kTapReach);

}  // namespace eng
