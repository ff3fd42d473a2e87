// Coins, coin offers and skill upgrades of the menu controller.
#include <cstdint>

#include "menu/ad_requests.h"
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/named_objects.h"
#include "menu/upgrade_price.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/clamped_reads.h"
#include "progress/coins.h"
#include "progress/progress_keys.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"

namespace menu {

// Adds gd to the stored coins rather than setting them; a negative gd spends. The label shows the
// total that addGold returns, so SetGold(0) serves to refresh it.
void MainMenu::SetGold(int gd) {
  setText(named(world(), kCoinsText), std::to_string(progress::addGold(world().settings(), gd)));
}

void MainMenu::GoldEffect() { CopyEffect(goldEffect, gameObject().position()); }

// The copy is scheduled for removal after kEffectSeconds, so callers need not keep it. A template
// that is not set gives no effect.
void MainMenu::CopyEffect(eng::Ref effect, eng::Vec3 at) {
  auto* original = effect.get();
  if (!original) return;
  // Every menu effect takes the rotation of the coin effect template.
  const auto* gold = goldEffect.get();
  const eng::Ref copy = world().instantiate(effect, at, gold ? gold->rotation() : original->rotation());
  world().destroy(copy, kEffectSeconds);
}

void MainMenu::RewardCoin() {
  // The callback keeps the world and looks the menu up by name when it runs, because this
  // controller may be gone by then.
  requestVideo(world(), "FreeGold", [&w = world()] {
    auto* gui = named(w, Umbrix::kGuiObject);
    if (!gui) return;
    gui->send(Umbrix::kSetGold, kNotEnoughReward);
    gui->send(Umbrix::kGoldEffect);
    gui->send(kCloseCoinEnough);
  });
}

// Deactivating the panel also lets onFrame accept presses again.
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
  setText(named(world(), skillLevelText(1)), std::to_string(level(1)));
  setText(named(world(), skillLevelText(2)), std::to_string(level(2)));
  // Skill 3 shows 3 percent a level and skill 4 shows 5 points a level, so level 4 reads 12% and
  // +20.
  setText(named(world(), skillLevelText(3)), std::to_string(3 * level(3)) + "%");
  setText(named(world(), skillLevelText(4)), "+" + std::to_string(5 * level(4)));
}

void MainMenu::BuyUpgrade(eng::GameObject& button, int skill) {
  eng::GameObject* label = nullptr;
  for (const eng::Ref& child : button.children())
    if (auto* c = child.get(); c && c->name() == kPriceText) label = c;
  // The price comes from the level now, never from the label: a label can show a stale price.
  // A button that shows no price sells nothing.
  const int64_t price = label ? upgradePrice(progress::skillLevel(world().settings(), skill)) : kNoPriceLabel;
  // Coins equal to the price are enough: at level 3 the next level costs 1200 × 4 = 4800, and 4800
  // coins buy it.
  if (world().settings().getInt(progress::kGold) < price) {
    if (auto* tip = NoEnoughTip.get()) tip->setActive(true);
    return;
  }
  {
    const eng::SettingsStore::Transaction step(world().settings());
    // The price is no more than the stored int amount here, so the narrowing cast keeps its value.
    SetGold(int(-price));
    SkillSet(skill);
  }
  if (label) label->send(kStart);
}

// offer must be 1 to 3, as it picks both the store key and the button at offer - 1. A non-zero
// flag means taken, until onCreate clears it on another day.
void MainMenu::TakeOffer(int offer, int coins) {
  const std::string key = progress::shopKey(offer);
  if (world().settings().getInt(key, 0) != 0) return;
  requestVideo(world(), "DailyGold", [&w = world(), key, offer, coins] {
    auto* gui = named(w, Umbrix::kGuiObject);
    if (!gui) return;
    eng::SettingsStore& store = w.settings();
    // Groups the coins with the taken flag, so the payment and its mark belong to one step.
    const eng::SettingsStore::Transaction step(store);
    gui->send(Umbrix::kSetGold, coins);
    gui->send(Umbrix::kGoldEffect);
    store.setInt(key, 1);
    if (auto* m = gui->get<MainMenu>()) {
      const eng::Ref buttons[] = {m->Shop1, m->Shop2, m->Shop3};
      tint(buttons[offer - 1].get(), kOfferTaken);
    }
  });
}

}  // namespace menu
