// Skins of the menu controller: the worn-skin preview, the browser, buying, the random gift
// and the two badges.
#include "match/named_objects.h"
#include "match/skin_collector.h"
#include "match_flow/named_objects.h"
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/named_objects.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

namespace {

// Points into the collector's own list, or is null when the holder or its collector is absent;
// callers treat null as no skins.
const std::vector<eng::Ref>* skinList(const eng::World& w) {
  auto* holder = named(w, match::kSkinCollectorObject);
  auto* collector = holder ? holder->get<match::SkinCollector>() : nullptr;
  return collector ? &collector->skins : nullptr;
}

void clearChildren(eng::World& w, eng::GameObject& anchor) {
  for (const eng::Ref& child : anchor.children()) w.destroy(child);
}

// A copy of skin `index` placed on the anchor and sized for it; nothing for an unknown index.
void placeSkin(eng::World& w, eng::GameObject& anchor, int index, float scale) {
  const auto* skins = skinList(w);
  if (!skins || index < 0 || index >= int(skins->size()) || !(*skins)[size_t(index)].get()) return;
  eng::GameObject& copy = *w.instantiate((*skins)[size_t(index)], anchor.position(), anchor.rotation());
  copy.setParent(anchor.ref(), true);
  copy.setLocalScale(copy.localScale() * scale);
}

void placeAt(const eng::World& w, const char* name, eng::Vec3 local) {
  if (auto* o = named(w, name)) o->setLocalPosition(local);
}

}  // namespace

// Skin 0 is given by FirstStartSetup and so costs nothing. Prices rise in steps: skin 4 costs
// 30000, skin 5 costs 50000 and skin 10 costs 100000.
int skinPrice(int index) {
  if (index <= 0) return 0;
  if (index <= 4) return 30000;
  if (index <= 9) return 50000;
  return 100000;
}

int MainMenu::SkinCount() const {
  const auto* skins = skinList(world());
  return skins ? int(skins->size()) : 0;
}

// Reads kCurSkin from the store, so callers must store a new choice first. The old copy is cleared
// so that previews do not pile up.
void MainMenu::StartSkin() {
  auto* anchor = named(world(), kWornSkinPlace);
  if (!anchor) return;
  clearChildren(world(), *anchor);
  placeSkin(world(), *anchor, world().settings().getInt(progress::kCurSkin), kWornPreviewScale);
}

// skn is a step through the list, and 0 redraws the current skin. Past either end it wraps: with
// 10 skins, 9 + 1 gives 0 and 0 - 1 gives 9.
void MainMenu::SkinShow(int skn) {
  const int n = SkinCount();
  showSkin += skn;
  if (auto* place = named(world(), kSkinPlace)) clearChildren(world(), *place);
  if (n == 0) return;  // nothing to browse: an empty list has no index to wrap to
  if (showSkin >= n)
    showSkin = 0;
  else if (showSkin < 0)
    showSkin = n - 1;
  if (auto* place = named(world(), kSkinPlace)) placeSkin(world(), *place, showSkin, kBrowserScale);
  setText(named(world(), kSkinNumberText), std::to_string(showSkin + 1) + " / " + std::to_string(n));
  placeAt(world(), kSkinGoldBackground, {0, 0, 0});
  // An owned skin has nothing to sell, so the buy plane goes out of view and the price label keeps
  // its earlier text.
  if (world().settings().getInt(progress::skinKey(showSkin)) == 1) {
    placeAt(world(), kBuyPlane, {0, kHideDistance, 0});
    return;
  }
  placeAt(world(), kBuyHereObject, {0, 0, 0});
  placeAt(world(), kBuyPlane, {0, 0, 0});
  setText(named(world(), kSkinPriceText), std::to_string(skinPrice(showSkin)));
  // Press ignores objects without a button tag, so setting the tag is what makes this button
  // answer.
  if (auto* buy = named(world(), kBuySkinButton)) {
    tint(buy, kFull);
    buy->setTag(match_flow::kButtonTag);
  }
}

void MainMenu::SelectSkin() {
  auto& store = world().settings();
  const eng::SettingsStore::Transaction step(store);
  store.setInt(progress::kCurSkin, showSkin);
  store.setInt(progress::kShowSkin, store.getInt(progress::kCurSkin));
  DownPanelReset();
  tint(named(world(), kPlayTab), kFull);
  ShowPage(kPagePlay);
  StartSkin();
}

void MainMenu::BuySkin() {
  auto& store = world().settings();
  // The price comes from the shown skin, never from its label, which may be stale.
  const int price = skinPrice(showSkin);
  if (store.getInt(progress::kGold) < price) {
    if (auto* tip = NoEnoughTip.get()) tip->setActive(true);
    return;
  }
  // The count, payment and ownership change in one step. RandomSkin does not raise kSkinBuyed, so
  // its gifts are not counted as bought.
  const eng::SettingsStore::Transaction step(store);
  store.setInt(progress::kSkinBuyed, store.getInt(progress::kSkinBuyed) + 1);
  SetGold(-price);
  store.setInt(progress::skinKey(showSkin), 1);
  store.setInt(progress::kCurSkin, showSkin);
  store.setInt(progress::kShowSkin, store.getInt(progress::kCurSkin));
  // Has to follow the skinKey write: SkinShow then finds the skin owned and moves the buy plane
  // away.
  SkinShow(0);
  StartSkin();
}

void MainMenu::CheckUnlocked() {
  auto& store = world().settings();
  const int n = SkinCount();
  bool allOwned = true;
  // Stops at the first skin not owned. An empty list counts as all owned, so the button goes away
  // then too.
  for (int i = 0; i < n && allOwned; ++i) allOwned = store.getInt(progress::skinKey(i)) == 1;
  if (auto* buySkin = named(world(), kRandomSkinButton); allOwned && buySkin)
    buySkin->setPosition({0, 9999, 0});
}

// Sets both badges to fixed local positions, so repeated calls do not add up. At 3999 coins the
// upgrades badge is hidden, at 4000 it shows.
void MainMenu::informerUpdate() {
  auto& store = world().settings();
  const bool sameSkin = store.getInt(progress::kShowSkin) == store.getInt(progress::kCurSkin);
  placeAt(world(), kSkinsBadge, {0, sameSkin ? kHideDistance : 0, 0});
  placeAt(world(), kUpgradesBadge,
          {0, store.getInt(progress::kGold) < kUpgradeBadgeGold ? kHideDistance : 0, 0});
}

void MainMenu::RandomSkin(int) {
  auto& store = world().settings();
  const int n = SkinCount();
  // Skin 0 is never drawn, so a list of fewer than two skins has nothing to give.
  for (int draw = 0; draw < kRandomSkinDraws && n > 1; ++draw) {
    // A skin already owned uses up a draw, so the loop may end without a gift.
    const int c = world().random.range(1, n);
    if (store.getInt(progress::skinKey(c)) != 0) continue;
    const eng::SettingsStore::Transaction step(store);
    // kCurSkin stays as it is: the gift is not worn yet, and the difference brings up the skins
    // badge.
    store.setInt(progress::kShowSkin, c);
    showSkin = c;
    store.setInt(progress::skinKey(c), 1);
    CopyEffect(skinEffect, gameObject().position());
    ShowPage(kPagePlay);
    break;
  }
  // The gift may have been the last skin missing, and then the random skin button has to go.
  CheckUnlocked();
}

}  // namespace menu
