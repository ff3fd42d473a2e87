#include "match_flow/camera_movement.h"

#include "platform/world.h"

namespace match_flow {

void CameraMovement::onCreate() { hero = world().find("Hero"); }

void CameraMovement::onAfterFrame() {
  if (!hero) return;
  eng::GameObject& self = gameObject();
  self.setPosition(eng::lerp(self.position(), hero->position() + kOffset, world().time.deltaTime * speed));
}

}  // namespace match_flow
