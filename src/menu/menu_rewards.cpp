// Rewards of the menu controller: the daily gift, the weekly calendar and achievement presses.
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "platform/device.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

void MainMenu::TakeDailyGift(eng::Ref button) {
  const eng::SettingsStore::Transaction step(world().settings());
  // This stored day makes DailyRewardDestroy remove the button when the menu is loaded again
  // today.
  world().settings().setInt(progress::kGiftDay, world().device().dayOfMonth());
  SetGold(kDailyGift);
  // The coins are granted by now, so a button that is gone only costs the effect.
  if (auto* b = button.get()) {
    CopyEffect(goldEffect, b->position());
    world().destroy(button);
  }
}

void MainMenu::ClaimWeekDay(int day) {
  if (day < 1 || day > kWeekLength) return;
  auto& store = world().settings();
  const eng::SettingsStore::Transaction step(store);
  const WeekDayReward& reward = kWeekRewards[day - 1];
  // Moves the stored day on by one; claiming the last day starts the week again at 1.
  store.setInt(progress::kWeekDay, day < kWeekLength ? store.getInt(progress::kWeekDay) + 1 : 1);
  if (reward.coins > 0) {
    SetGold(reward.coins);
  } else {
    // A skinTo of 0 means up to the last skin: with 12 skins, last is 11.
    const int last = reward.skinTo > 0 ? reward.skinTo : SkinCount() - 1;
    // The draw does not look at ownership: an owned skin brings nothing new.
    const int c = world().random.range(reward.skinFrom, last + 1);
    store.setInt(progress::kShowSkin, c);
    showSkin = c;
    store.setInt(progress::skinKey(c), 1);
    CopyEffect(skinEffect, gameObject().position());
  }
  ShowPage(kPagePlay);
  // Marks today as seen, so onCreate neither resets the offers nor opens the calendar again today.
  store.setInt(progress::kNewDay, world().device().dayOfMonth());
  if (reward.coins > 0)
    for (int i = 0; i < reward.coinEffects; ++i) CopyEffect(goldEffect, gameObject().position());
}

void MainMenu::CollectAchievement(eng::GameObject& button) {
  // The claim is left to the button's own object; only the effect is made here.
  button.send(kSetAchiveActive);
  CopyEffect(goldEffect, button.position());
}

}  // namespace menu
