/*
 * Takes the button tag away at creation and returns it once deltaTime has added up to more than
 * 0.6 seconds, then removes itself.
 */
#include "menu/button_active_timer.h"

#include "match/named_objects.h"
#include "match_flow/named_objects.h"
#include "platform/world.h"

namespace menu {

namespace {
constexpr float kDelay = 0.6f;
}

void ButtonActiveTimer::onCreate() { gameObject().setTag(match::kUntaggedTag); }

void ButtonActiveTimer::onFrame() {
  timer += world().time.deltaTime;
  if (timer <= kDelay) return;
  gameObject().setTag(match_flow::kButtonTag);
  gameObject().remove(this);
}

}  // namespace menu
