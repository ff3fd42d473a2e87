/*
 * Turns the object by 0 to 349 whole degrees, multiplies its scene scale by 0.8 to 1.3 and
 * replaces its height, keeping x and z.
 */
#include "match/grass_dirt_scale.h"

#include "platform/world.h"

namespace match {

void GrassDirtScale::onStart() {
  eng::GameObject& self = gameObject();
  eng::Random& random = world().random;
  self.rotate({0, float(random.range(0, 350)), 0});
  self.setLocalScale(self.localScale() * random.range(0.8f, 1.3f));
  const eng::Vec3 p = self.position();
  self.setPosition({p.x, kGroundHeight, p.z});
}

}  // namespace match
