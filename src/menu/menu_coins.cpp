// Coins, coin offers and skill upgrades of the menu controller.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "menu/ad_requests.h"
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/clamped_reads.h"
#include "progress/progress_keys.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"

namespace menu {

// Adds gd, which is negative for a purchase, and rewrites the coin label; 0 leaves the count as it
// is.
void MainMenu::SetGold(int gd) {
  auto& store = world().settings();
  // Summed wide and held to the 32-bit range: a coin count that wraps would turn negative.
  const int64_t sum = int64_t(store.getInt(progress::kGold)) + gd;
  // For example, 2147483600 coins plus 100 end at 2147483647.
  const auto gold = int32_t(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  store.setInt(progress::kGold, gold);
  setText(named("t_coins"), std::to_string(gold));
}

void MainMenu::GoldEffect() { CopyEffect(goldEffect, gameObject().position()); }

// Does nothing without a template. The copy is scheduled for removal after kEffectSeconds, so
// callers needn't keep track of it.
void MainMenu::CopyEffect(eng::Ref effect, eng::Vec3 at) {
  auto* original = effect.get();
  if (!original) return;
  // Every menu effect takes the rotation of the coin effect template.
  const auto* gold = goldEffect.get();
  const eng::Ref copy = world().instantiate(effect, at, gold ? gold->rotation() : original->rotation());
  world().destroy(copy, kEffectSeconds);
}

void MainMenu::RewardCoin() {
  requestVideo("FreeGold", [] {
    auto* gui = named(Umbrix::kGuiObject);
    // If the GUI object is gone when the video ends, no coins are granted.
    if (!gui) return;
    gui->send(Umbrix::kSetGold, kNotEnoughReward);
    gui->send(Umbrix::kGoldEffect);
    gui->send(kCloseCoinEnough);
  });
}

void MainMenu::CloseCoinEnough() {
  if (auto* tip = NoEnoughTip.get()) tip->setActive(false);
}

void MainMenu::SkillSet(int skill) {
  auto& store = world().settings();
  store.setInt(progress::skillKey(skill), progress::skillLevel(store, skill) + 1);
  RefreshSkillLabels();
}

void MainMenu::RefreshSkillLabels() {
  auto& store = world().settings();
  auto level = [&](int n) { return progress::skillLevel(store, n); };
  setText(named("t_lvl1"), std::to_string(level(1)));
  setText(named("t_lvl2"), std::to_string(level(2)));
  // This label and the next show the effect, not the level: level 4 reads "12%" here and "+20"
  // below.
  setText(named("t_lvl3"), std::to_string(3 * level(3)) + "%");
  setText(named("t_lvl4"), "+" + std::to_string(5 * level(4)));
}

void MainMenu::BuyUpgrade(eng::GameObject& button, int skill) {
  // Stays the price if no child is named "T_COST"; with several such children the last one
  // decides.
  int64_t price = kNoPriceLabel;
  eng::GameObject* label = nullptr;
  for (const eng::Ref& child : button.children()) {
    auto* c = child.get();
    if (!c || c->name() != "T_COST") continue;
    // A label that holds no number leaves the no-label price: nothing is sold for less.
    price = parseInteger(textOf(c)).value_or(kNoPriceLabel);
    label = c;
  }
  // Having exactly the price is enough to buy.
  if (world().settings().getInt(progress::kGold) < price) {
    if (auto* tip = NoEnoughTip.get()) tip->setActive(true);
    return;
  }
  {
    // Keeps the payment and the new level in one transaction. The check above means that paying
    // can't take the balance below 0.
    const eng::SettingsStore::Transaction step(world().settings());
    SetGold(int(-price));
    SkillSet(skill);
  }
  if (label) label->send(kStart);
}

void MainMenu::TakeOffer(int offer, int coins) {
  const std::string key = progress::shopKey(offer);
  // Nonzero means the offer is taken; onCreate clears it on a new day.
  if (world().settings().getInt(key, 0) != 0) return;
  requestVideo("DailyGold", [key, offer, coins] {
    auto* gui = named(Umbrix::kGuiObject);
    if (!gui) return;
    eng::SettingsStore& store = eng::World::current()->settings();
    const eng::SettingsStore::Transaction step(store);
    gui->send(Umbrix::kSetGold, coins);
    gui->send(Umbrix::kGoldEffect);
    // Marked only here, in the reward, so a video that isn't watched to the end leaves the offer
    // open.
    store.setInt(key, 1);
    if (auto* m = gui->get<MainMenu>()) {
      // Offers count from 1 and the array from 0: offer 2 tints Shop2 at index 1.
      const eng::Ref buttons[] = {m->Shop1, m->Shop2, m->Shop3};
      tint(buttons[offer - 1].get(), kOfferTaken);
    }
  });
}

}  // namespace menu
