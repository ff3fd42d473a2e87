/*
 * Runs a countdown that Play starts and onFrame spends, growing the panel and then moving it away.
 * Another Play while it shows starts the time and the growth over.
 */
#include "menu/tip_panel.h"

#include <algorithm>

#include "menu/menu_values.h"
#include "menu/messages.h"
#include "platform/message.h"
#include "platform/world.h"

namespace menu {

ENG_MESSAGE(TipPanel, Play, kPlay);

namespace {
constexpr float kPopSeconds = 0.15f;
}

void TipPanel::Play() {
  left = showSeconds;
  gameObject().setLocalPosition({0, 0, 0});
  gameObject().setLocalScale(eng::Vec3(0.01f));
}

void TipPanel::onFrame() {
  if (left <= 0) return;
  left -= world().time.unscaledDeltaTime;
  // With 1.6 seconds in all and 1.525 left, 0.075 / 0.15 gives half size.
  const float grown = std::min(1.0f, (showSeconds - left) / kPopSeconds);
  gameObject().setLocalScale(eng::Vec3(std::max(grown, 0.01f)));
  if (left <= 0) gameObject().setLocalPosition({0, kHideDistance, 0});
}

}  // namespace menu
