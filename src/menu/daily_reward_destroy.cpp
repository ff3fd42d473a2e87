/*
 * Checks once, at creation, whether the stored gift day is today's day of the month; TakeDailyGift
 * stores it.
 */
#include "menu/daily_reward_destroy.h"

#include "platform/device.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

void DailyRewardDestroy::onCreate() {
  if (world().device().dayOfMonth() == world().settings().getInt(progress::kGiftDay))
    world().destroy(gameObject().ref());
}

}  // namespace menu
