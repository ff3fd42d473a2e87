#pragma once
// The procedural motions of Animation components, applied at draw time only.
#include "platform/drawables.h"

namespace render {

// The pose of one motion at a game time, in its object's local space (applied after the
// object's own transform, so it moves the object's children with it).
eng::Mat4 motionPose(const eng::Animation& a, float time);

// The object's local-to-world matrix as drawn: the poses of the enabled Animation components
// on it and on its ancestors are applied on top of the transforms.
eng::Mat4 drawnLocalToWorld(const eng::GameObject& o, float time);

}  // namespace render
