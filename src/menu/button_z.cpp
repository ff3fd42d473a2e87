/*
 * Swings the control's size between its starting x scale and scale times that, by default 1 to 1.2
 * for a start of 1.
 */
#include "menu/button_z.h"

#include "platform/world.h"

namespace menu {

void ButtonZ::onCreate() {
  sc = startSc = gameObject().localScale().x;
  if (speed == 0) speed = 0.3f;
  if (scale == 0) scale = 1.2f;
  step = 1;
}

void ButtonZ::onFrame() {
  const float d = world().time.unscaledDeltaTime * speed;
  if (step == 1) {
    sc -= d;
    if (sc < startSc) step = 0;
  } else {
    sc += d;
    if (sc > startSc * scale) step = 1;
  }
  gameObject().setLocalScale({sc, sc, 1});
}

}  // namespace menu
