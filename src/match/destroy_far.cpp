#include "match/destroy_far.h"

#include "match/named_objects.h"
#include "platform/world.h"

namespace match {

void DestroyFar::onStart() {
  hero = world().find(kHeroObject);
  // A diagonal heading in one of four quarters, so repeated pieces don't line up.
  gameObject().rotate({0, 45, 0});
  gameObject().rotate({0, 90.0f * float(world().random.range(0, 4)), 0});
  timer = world().random.range(0.0f, 3.17f);
}

void DestroyFar::onFrame() {
  timer += world().time.deltaTime;
  if (timer <= kCheckSeconds) return;
  timer = 0;
  eng::GameObject* h = hero.get();
  if (h && glm::distance(h->position(), gameObject().position()) > kMaxDistance) world().destroy(ref());
}

}  // namespace match
