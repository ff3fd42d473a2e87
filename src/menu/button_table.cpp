/*
 * Maps the name of a pressed object to the action it runs. The table is built on first use;
 * runButton looks up the name and calls the action with the menu and the pressed object. Some
 * actions do their work here, on the settings store, the audio or named objects, while others
 * forward to MainMenu methods. Small factories make the actions that differ only by a value.
 * Actions that offer a video hand over a reward callback, which holds plain values or a ref and
 * finds its targets when it runs.
 */
#include "menu/button_table.h"

#include "menu/ad_requests.h"
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/web_addresses.h"
#include "platform/device.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"
#include "sdk/ads_go.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"

namespace menu {

namespace {

eng::World& world() { return *eng::World::current(); }

// With no GUI object in the scene the message is dropped.
void sendToGui(eng::Message message, const eng::Value& arg = {}) {
  if (auto* gui = named(Umbrix::kGuiObject)) gui->send(message, arg);
}

// Rewards may run after the player left the page, so they find their objects anew.
std::function<void()> coinReward(int coins) {
  return [coins] {
    sendToGui(Umbrix::kSetGold, coins);
    sendToGui(Umbrix::kGoldEffect);
  };
}

// Both ways into a match: the crowd video's reward (bonus 20) and "b_nocrowd" (bonus 0).
void startMatch(int crowdBonus) {
  {
    // The inner block closes the transaction before the scene load below.
    auto& store = world().settings();
    const eng::SettingsStore::Transaction step(store);
    store.setInt(progress::kCrowdBonus, crowdBonus);
    store.setInt(progress::kWeeklyStart, 1);
  }
  moveUp(named(Umbrix::kRewardCrowdUpObject), kHideDistance);
  if (auto* play = named(Umbrix::kPlayButton)) world().destroy(play->ref());
  world().loadScene("game");
}

// Keeps the pointer, not a copy of the text, so url must outlive the table; a string constant
// does.
ButtonAction openPage(const char* url) {
  return [url](MainMenu&, eng::GameObject&) { world().device().openUrl(url); };
}

ButtonAction rateMessage(eng::Message message) {
  return [message](MainMenu&, eng::GameObject&) {
    if (auto* rate = named("8.RateGame")) rate->send(message);
  };
}

ButtonAction videoForCoins(const char* placement, int coins) {
  return [placement, coins](MainMenu&, eng::GameObject&) { requestVideo(placement, coinReward(coins)); };
}

// offer must be 1 to 3: TakeOffer uses offer - 1 as an index into the three shop buttons.
ButtonAction limitedOffer(int offer, int coins) {
  return [offer, coins](MainMenu& m, eng::GameObject&) { m.TakeOffer(offer, coins); };
}

ButtonAction upgrade(int skill) {
  return [skill](MainMenu& m, eng::GameObject& pressed) { m.BuyUpgrade(pressed, skill); };
}

// A null interstitial switches the page without asking for an ad, as the play tab does.
ButtonAction tab(float page, const char* interstitial) {
  return [page, interstitial](MainMenu& m, eng::GameObject& pressed) {
    m.SwitchTab(pressed, page);
    if (interstitial) requestInters(interstitial);
  };
}

// Doesn't start a match yet: it moves the crowd offer into place, and "b_crowd" or "b_nocrowd"
// then leads to startMatch.
void play(MainMenu&, eng::GameObject&) {
  if (auto* offer = named(Umbrix::kRewardCrowdUpObject)) offer->setLocalPosition({0, 0, 0});
  requestInters("RewardCrowdUp");
}

void crowd(MainMenu&, eng::GameObject&) {
  requestVideo("MainMenuCrowd", [] { startMatch(20); });
}

// Ignored until the menu has run for longer than kNoCrowdLock seconds. After that the button is
// destroyed and the match starts without a video.
void noCrowd(MainMenu& m, eng::GameObject& pressed) {
  if (m.timers <= kNoCrowdLock) return;
  world().destroy(pressed.ref());
  startMatch(0);
}

// Its icon shows the state (menu::SoundIcon).
void sound(MainMenu&, eng::GameObject&) {
  // Flips the volume between 0 and 1; a value between them is mirrored, so 0.25 becomes 0.75.
  auto& audio = world().audio;
  audio.volume = 1 - audio.volume;
}

// The colour-safe setting, read by the next match; the button is lit while it is on.
void colorSafe(MainMenu&, eng::GameObject& pressed) {
  auto& store = world().settings();
  // Any stored value but 1 counts as off, so the press then stores 1.
  const int on = store.getInt(progress::kColorSafe) == 1 ? 0 : 1;
  store.setInt(progress::kColorSafe, on);
  tint(&pressed, on ? kFull : kSoundOff);
}

void freeGold(MainMenu&, eng::GameObject&) {
  if (auto* ads = named(Umbrix::ads_go::OBJECT_NAME)) ads->send(Umbrix::kShowRewarded, 3);
  requestVideo("FreeGold", [] {
    // coinReward only builds the callback; the second pair of brackets runs it.
    coinReward(kFreeGold)();
    if (auto* video = named(Umbrix::kVideoButton)) video->setPosition({0, 9999, 9999});
  });
}

void achievements(MainMenu& m, eng::GameObject&) {
  m.ShowPage(kPageAchievements);
  requestInters("Achivement");
}

void daily(MainMenu&, eng::GameObject& pressed) {
  // The gift button is remembered now: by the time the video ends another button may be the
  // last one pressed.
  requestVideo("DailyGold", [button = pressed.ref()] {
    // Finds the menu again, as the one that took the press may be gone when the video ends.
    if (auto* gui = named(Umbrix::kGuiObject))
      if (auto* m = gui->get<MainMenu>()) m->TakeDailyGift(button);
  });
}

void randomSkin(MainMenu&, eng::GameObject&) {
  requestVideo("DailyGold", [] { sendToGui(kRandomSkin, kRandomSkinArg); });
}

void shop(MainMenu& m, eng::GameObject& pressed) {
  m.SwitchTab(pressed, kPageShop);
  m.CheckUnlocked();
  requestInters("Shop");
}

void skinPage(MainMenu& m, eng::GameObject&) {
  m.OpenSkinPage();
  requestInters("Skin");
}

std::unordered_map<std::string, ButtonAction> makeTable() {
  std::unordered_map<std::string, ButtonAction> t = {
      {"b_info",
       [](MainMenu& m, eng::GameObject&) {
         m.DownPanelReset();
         m.ShowPage(kPageInfo);
       }},
      {"b_policy", openPage(kPrivacyPolicyUrl)},
      {"b_inst", openPage(kSocialPageUrl)},
      {"b_vk", openPage(kVideoPageUrl)},
      {"b_rate", rateMessage(kRateAction)},
      {"b_norate", rateMessage(kCancelAction)},
      {Umbrix::kPlayButton, play},
      {"b_crowd", crowd},
      {"b_nocrowd", noCrowd},
      {"b_sound", sound},
      {"b_colorSafe", colorSafe},
      {Umbrix::kVideoButton, freeGold},
      {"b_achiv", achievements},
      {"b_daily", daily},
      {"b_buy1", videoForCoins("DailyGold", kOfferBuy1)},
      {"b_buy2", limitedOffer(1, kOfferBuy2)},
      {"b_buy3", limitedOffer(2, kOfferBuy3)},
      {"b_buy4", limitedOffer(3, kOfferBuy4)},
      {"b_buyskin", randomSkin},
      {"b_speed", upgrade(1)},
      {"b_pets", upgrade(2)},
      {"b_chance2pets", upgrade(3)},
      {"b_bonusPets", upgrade(4)},
      {"b_left", [](MainMenu& m, eng::GameObject&) { m.SkinShow(-1); }},
      {"b_right", [](MainMenu& m, eng::GameObject&) { m.SkinShow(1); }},
      {"b_select", [](MainMenu& m, eng::GameObject&) { m.SelectSkin(); }},
      {"b_buy", [](MainMenu& m, eng::GameObject&) { m.BuySkin(); }},
      {"b_playmode", tab(kPagePlay, nullptr)},
      {"b_shopmode", shop},
      {"b_shopmode1", shop},
      {"b_upgrademode", tab(kPageUpgrades, "Upgrade")},
      {"b_skinmode", skinPage},
      {"b_skinchose", skinPage},
  };
  // d is captured by value, so "b_day3" still claims day 3 after the loop has moved on.
  for (int d = 1; d <= kWeekLength; ++d)
    t["b_day" + std::to_string(d)] = [d](MainMenu& m, eng::GameObject&) { m.ClaimWeekDay(d); };
  // The nine buttons share one action, since CollectAchievement works on the pressed object
  // itself.
  for (int n = 1; n <= 9; ++n)
    t["b_ach" + std::to_string(n)] = [](MainMenu& m, eng::GameObject& pressed) {
      m.CollectAchievement(pressed);
    };
  return t;
}

}  // namespace

const std::unordered_map<std::string, ButtonAction>& buttonTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const auto table = makeTable();
  return table;
}

void runButton(MainMenu& menu, eng::GameObject& pressed) {
  const auto& table = buttonTable();
  if (auto it = table.find(pressed.name()); it != table.end()) it->second(menu, pressed);
}

}  // namespace menu
