/*
 * Looks the leader up once by name and then trails it; once there is no leader, the camera stays
 * where it is.
 */
#include "match_flow/camera_movement.h"

#include "match/named_objects.h"
#include "platform/world.h"

namespace match_flow {

void CameraMovement::onCreate() { hero = world().find(match::kHeroObject); }

void CameraMovement::onAfterFrame() {
  if (!hero) return;
  eng::GameObject& self = gameObject();
  eng::Vec3 followed = hero->position();
  if (followMin != followMax) {
    followed.x = glm::clamp(followed.x, followMin.x, followMax.x);
    // The bounds are two-dimensional: their y limits the world z.
    followed.z = glm::clamp(followed.z, followMin.y, followMax.y);
  }
  // At 60 frames per second the default speed closes about a twelfth of the gap per frame.
  self.setPosition(eng::lerp(self.position(), followed + kOffset, world().time.deltaTime * speed));
}

}  // namespace match_flow
