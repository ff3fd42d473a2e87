/*
 * Moves the rating prompt in and out of view and stores the player's answer. Three messages drive
 * it: showing sets kRateTik to 0, accepting sets kRateUs to 1, and declining sets kRateTik to -20
 * and leaves kRateUs alone.
 */
#include "menu/rate_us.h"

#include "menu/messages.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

ENG_MESSAGE(RateUs, ShowRateWindow, kShowRateWindow);
ENG_MESSAGE(RateUs, RateAction, kRateAction);
ENG_MESSAGE(RateUs, CancelAction, kCancelAction);

namespace {
constexpr eng::Vec3 kAway{700, 0, 0};
constexpr int kDeclined = -20;
}  // namespace

void RateUs::ShowRateWindow() {
  gameObject().setLocalPosition({0, 0, 0});
  world().settings().setInt(progress::kRateTik, 0);
}

void RateUs::RateAction() {
  gameObject().setLocalPosition(kAway);
  world().settings().setInt(progress::kRateUs, 1);
}

void RateUs::CancelAction() {
  world().settings().setInt(progress::kRateTik, kDeclined);
  gameObject().setLocalPosition(kAway);
}

}  // namespace menu
