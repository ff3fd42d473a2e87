/*
 * Takes away the tag that lets the menu accept a press, gives it back once, then removes itself.
 */
#include "menu/button_active_timer.h"

#include "platform/world.h"

namespace menu {

namespace {
constexpr float kDelay = 0.6f;
}

void ButtonActiveTimer::onCreate() { gameObject().setTag("Untagged"); }

void ButtonActiveTimer::onFrame() {
  timer += world().time.deltaTime;
  if (timer <= kDelay) return;
  gameObject().setTag("Button");
  gameObject().remove(this);
}

}  // namespace menu
