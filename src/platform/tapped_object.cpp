/*
 * The pointer's screen position becomes a camera ray for the physics raycast; without a press this
 * frame, the tap query skips the ray.
 */
#include "platform/tapped_object.h"

#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace eng {

Ref pointedObject(World& world, float reach) {
  const Camera* camera = world.mainCamera();
  if (!camera) return {};
  const Ray ray = camera->screenPointToRay(world.input.pointer, world.screenSize);
  const auto hit = world.physics().raycast(ray.origin, ray.direction, reach);
  // A miss gives the same empty Ref as a missing camera.
  return hit ? hit->object : Ref{};
}

Ref tappedObject(World& world, float reach) {
  return world.input.pointerDown ? pointedObject(world, reach) : Ref{};
}

}  // namespace eng
