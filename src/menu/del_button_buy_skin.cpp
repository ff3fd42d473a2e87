/*
 * Compares the bought skins with half the collection once, at creation.
 */
#include "menu/del_button_buy_skin.h"

#include "match/named_objects.h"
#include "match/skin_collector.h"
#include "menu/menu_util.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

void DelButtonBuySkin::onCreate() {
  auto* holder = named(match::kSkinCollectorObject);
  auto* collector = holder ? holder->get<match::SkinCollector>() : nullptr;
  const double n = collector ? double(collector->skins.size()) : 0;
  // With 9 skins the limit is 4.5, so the fifth purchase removes the control; without a collector
  // the first does.
  if (world().settings().getInt(progress::kSkinBuyed) > n * 0.5) world().destroy(gameObject().ref());
}

}  // namespace menu
