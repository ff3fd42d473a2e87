/*
 * Steps the x and y scale by game time and turns round once a limit has been passed.
 */
#include "match_flow/button_z_fix.h"

#include "platform/world.h"

namespace match_flow {

void ButtonZfix::onCreate() {
  sc = startSc = gameObject().localScale().x;
  if (speed == 0) speed = 0.3f;
  if (scale == 0) scale = 1.2f;
  // Starting at rest in the shrinking step, the scale dips just below the rest size and then turns
  // to growing.
  step = 1;
}

void ButtonZfix::onFrame() {
  const float d = world().time.deltaTime * speed;
  if (step != 0) {
    sc -= d;
    gameObject().setLocalScale({sc, sc, 1});
    if (sc < startSc) step = 0;
    return;
  }
  sc += d;
  gameObject().setLocalScale({sc, sc, 1});
  if (sc > startSc * scale) step = 1;
}

}  // namespace match_flow
