#pragma once
// The object whose collider the main camera's ray through this frame's tap hits first.
#include "platform/ref.h"

namespace eng {
class World;
}

namespace sdk {

eng::Ref tappedObject(eng::World& world);

}  // namespace sdk
