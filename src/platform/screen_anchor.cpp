/*
 * Sets the object's local x and y from the size of the camera's view at the object's depth, so it
 * keeps its margin when the screen or the view changes.
 */
#include "platform/screen_anchor.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace eng {

void ScreenAnchor::place() {
  const Camera* camera = world().mainCamera();
  const Vec2 screen = world().screenSize;
  if (!camera || screen.x <= 0 || screen.y <= 0) return;
  const GameObject& eye = camera->gameObject();
  const float depth = glm::dot(gameObject().position() - eye.position(), eye.forward());
  // At or behind the eye the view has no size to measure, so the object stays put.
  if (depth <= 0) return;
  const float aspect = screen.x / screen.y;
  const float halfHeight = depth * std::tan(glm::radians(camera->verticalFieldOfView(aspect)) * 0.5f);
  const Vec2 half(halfHeight * aspect, halfHeight);
  const float perPixel = 2 * halfHeight / screen.y;
  const Vec4& safe = world().safeArea;  // left, top, right, bottom
  Vec3 at = gameObject().localPosition();
  if (edge.x != 0) {
    const float inset = (edge.x < 0 ? safe.x : safe.z) * perPixel + margin.x;
    // With half.x 8, inset 1 and centre.x 0, edge 1 gives 7 and edge -1 gives -7.
    at.x = centre.x + edge.x * (half.x - inset);
  }
  if (edge.y != 0) {
    const float inset = (edge.y < 0 ? safe.w : safe.y) * perPixel + margin.y;
    at.y = centre.y + edge.y * (half.y - inset);
  }
  gameObject().setLocalPosition(at);
}

}  // namespace eng
