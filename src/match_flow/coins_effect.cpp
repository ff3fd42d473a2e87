/*
 * Runs a coin's life on one countdown: scatter and wait, homing once the timer is below zero, then
 * removal. The counter's name must be set before onCreate, which looks it up.
 */
#include "match_flow/coins_effect.h"

#include "match_flow/messages.h"
#include "platform/world.h"

namespace match_flow {

void CoinsEffect::onCreate() {
  mainGoldIco = world().find(counterName);
  eng::Random& random = world().random;
  const float x = random.range(-kScatter, kScatter);
  const float y = random.range(-kScatter, kScatter);
  gameObject().translate({x, y, 0});
  timer = random.range(0.0f, kMaxWait);
}

void CoinsEffect::onFrame() {
  const float dt = world().time.deltaTime;
  timer -= dt;
  if (timer < 0 && mainGoldIco) {
    // Each step is a share of the remaining way, so the coin slows down as it nears the counter.
    gameObject().setPosition(eng::lerp(gameObject().position(), mainGoldIco->position(), dt * kFlyRate));
    // Arrived: the counter counts it, and the coin goes.
    if (glm::distance(gameObject().position(), mainGoldIco->position()) < kLanded) {
      mainGoldIco->send(kCoinLanded);
      world().destroy(ref());
      return;
    }
  }
  // Also removes a coin whose counter was not found or is gone.
  if (timer < -kFlySeconds) world().destroy(ref());
}

}  // namespace match_flow
