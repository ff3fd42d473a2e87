#include "menu/upgrade_price.h"

#include <limits>

#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace menu {

ENG_MESSAGE(UpgradePrice, Start, kStart);

int64_t upgradePrice(int level) {
  int64_t price = kUpgradeBase;
  // Coins are 32-bit, so a price past 2^62 is as unaffordable as any other; stop doubling there.
  for (int i = 1; i < level && price < std::numeric_limits<int64_t>::max() / 2; ++i) price *= 2;
  return price;
}

void UpgradePrice::Start() {
  setText(&gameObject(), std::to_string(upgradePrice(world().settings().getInt(prefsName))));
}

}  // namespace menu
