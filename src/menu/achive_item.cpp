/*
 * Settles at creation whether an achievement button is locked, ready or already collected, from
 * the stored best crowd size and a stored flag for its number. A ready button stays until a
 * message collects it, which sets the flag, sends the coins and ends in the same collected look.
 */
#include "menu/achive_item.h"

#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/named_objects.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"

namespace menu {

ENG_MESSAGE(AchiveItem, SetAchiveActive, kSetAchiveActive);

void AchiveItem::onCreate() {
  const std::string& name = gameObject().name();
  // One digit is read: "b_ach7" gives 7, a short name or another character there gives 0.
  num = name.size() > 5 && name[5] >= '0' && name[5] <= '9' ? name[5] - '0' : 0;
  if (auto* parent = gameObject().parent().get())
    for (const eng::Ref& sibling : parent->children())
      if (auto* s = sibling.get(); s && s->name() == achievementLock(num)) lockA = sibling;
  auto& store = world().settings();
  if (store.getInt(progress::kMaxPet) < achievement(num).maxPet) return;
  // Past the threshold the lock goes in both remaining cases, collected or ready.
  world().destroy(lockA);
  if (store.getInt(progress::achiKey(num)) == 1) {
    CheckAchi();
    return;
  }
  if (auto* badge = named(world(), kAchievementBadge)) badge->setLocalPosition({0, 0, 0});
}

void AchiveItem::SetAchiveActive() {
  const eng::SettingsStore::Transaction step(world().settings());
  world().settings().setInt(progress::achiKey(num), 1);
  if (auto* badge = named(world(), kAchievementBadge)) badge->setLocalPosition({0, kHideDistance, 0});
  if (auto* gui = named(world(), Umbrix::kGuiObject)) gui->send(Umbrix::kSetGold, achievement(num).coins);
  CheckAchi();
}

void AchiveItem::CheckAchi() {
  tint(gameObject().parent().get(), kCollected);
  world().destroy(ref());
}

}  // namespace menu
