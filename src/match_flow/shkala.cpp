/*
 * SetScore restarts a three-second window in which onFrame eases the scale toward the target.
 */
#include "match_flow/shkala.h"

#include "platform/world.h"

namespace match_flow {

void Shkala::SetScore(int s) {
  timer = 0;
  fixS = float(s) / 100;
}

void Shkala::onFrame() {
  if (timer >= kGrowSeconds) return;
  const float dt = world().time.deltaTime;
  timer += dt;
  // At 60 frames a second the factor is about 0.17 of the remaining gap.
  gameObject().setLocalScale(eng::lerp(gameObject().localScale(), eng::Vec3(fixS, 1, 1), dt * kRate));
}

}  // namespace match_flow
