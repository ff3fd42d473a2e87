/*
 * Finds what was tapped by casting a ray from the main camera through the pointer. The result is
 * an empty Ref when there was no press, no main camera or no collider within reach.
 */
#include "sdk/tapped_object.h"

#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace sdk {

namespace {
constexpr float kTapReach = 1000;  // as far as a camera draws
}

eng::Ref tappedObject(eng::World& world) {
  // Leaving here first spares the raycast in frames without a press.
  if (!world.input.pointerDown) return {};
  const eng::Camera* camera = world.mainCamera();
  if (!camera) return {};
  const eng::Ray ray = camera->screenPointToRay(world.input.pointer, world.screenSize);
  const auto hit = world.physics().raycast(ray.origin, ray.direction, kTapReach);
  return hit ? hit->object : eng::Ref{};
}

}  // namespace sdk
