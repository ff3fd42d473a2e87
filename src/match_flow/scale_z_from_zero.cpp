#include "match_flow/scale_z_from_zero.h"

#include <algorithm>

#include "platform/world.h"

namespace match_flow {

void ScaleZfromZero::onCreate() {
  sc = startSc = gameObject().localScale().x;
  speed = startSpeed == 0 ? 0.3f : startSpeed;
  if (scale == 0) scale = 1.2f;
  step = 1;
  sc = 0.01f;
  gameObject().setLocalScale(eng::Vec3(0));
}

void ScaleZfromZero::onFrame() {
  const float d = world().time.unscaledDeltaTime * speed;
  if (step != 0) {
    sc -= d;
    if (sc < startSc) {
      step = 0;
      ++trig;
      if (trig >= 2) speed = zoomSpeed;
      // A long frame overshoots: an element that comes to rest rests at its own size, never
      // below it, however its frames fell; nor is it mirrored through zero on its first frame.
      sc = trig >= 2 && speed == 0 ? startSc : std::max(sc, 0.0f);
    }
    gameObject().setLocalScale({sc, sc, 1});
    return;
  }
  // At rest: the same scale again would only mark the panel's subtree for a new placement.
  if (d == 0) return;
  sc += d;
  gameObject().setLocalScale({sc, sc, 1});
  if (sc > startSc * scale) step = 1;
}

}  // namespace match_flow
