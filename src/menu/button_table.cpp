/*
 * Maps the name of a pressed menu object to the action it runs. Small factories build the actions
 * that differ only in a value such as a page, a message or a coin amount, and makeTable joins them
 * with the plain functions. runButton looks a name up and hands the action the menu and the
 * pressed object. Actions that need a video pass on a callback that may run much later, so these
 * callbacks hold the world and look scene objects up again.
 */
#include "menu/button_table.h"

#include "match_flow/named_objects.h"
#include "menu/ad_requests.h"
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/named_objects.h"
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

// Does nothing when the scene has no GUI object, so callers need no check of their own.
void sendToGui(eng::World& w, eng::Message message, const eng::Value& arg = {}) {
  if (auto* gui = named(w, Umbrix::kGuiObject)) gui->send(message, arg);
}

// Rewards may run after the player left the page, so they find their objects anew.
std::function<void()> coinReward(eng::World& w, int coins) {
  // The world is held by reference and must outlive the callback; the coin amount is copied.
  return [&w, coins] {
    sendToGui(w, Umbrix::kSetGold, coins);
    sendToGui(w, Umbrix::kGoldEffect);
  };
}

// Both ways into a match: the crowd video's reward (bonus 20) and "b_nocrowd" (bonus 0).
void startMatch(eng::World& w, int crowdBonus) {
  {
    // The inner block ends the transaction before the scene load is asked for, so both values are
    // written as one step ahead of it.
    auto& store = w.settings();
    const eng::SettingsStore::Transaction step(store);
    store.setInt(progress::kCrowdBonus, crowdBonus);
    store.setInt(progress::kWeeklyStart, 1);
  }
  moveUp(named(w, Umbrix::kRewardCrowdUpObject), kHideDistance);
  // Without the play button the crowd offer can't be opened again while the match is loading.
  if (auto* play = named(w, Umbrix::kPlayButton)) w.destroy(play->ref());
  w.loadScene("game");
}

// The action keeps the bare pointer, so the address text must live as long as the table does;
// string constants do. The same holds for the placement names below.
ButtonAction openPage(const char* url) {
  return [url](MainMenu& m, eng::GameObject&) { m.world().device().openUrl(url); };
}

ButtonAction rateMessage(eng::Message message) {
  return [message](MainMenu& m, eng::GameObject&) {
    if (auto* rate = named(m.world(), kRateGameObject)) rate->send(message);
  };
}

ButtonAction videoForCoins(const char* placement, int coins) {
  return [placement, coins](MainMenu& m, eng::GameObject&) {
    requestVideo(m.world(), placement, coinReward(m.world(), coins));
  };
}

ButtonAction limitedOffer(int offer, int coins) {
  return [offer, coins](MainMenu& m, eng::GameObject&) { m.TakeOffer(offer, coins); };
}

ButtonAction upgrade(int skill) {
  return [skill](MainMenu& m, eng::GameObject& pressed) { m.BuyUpgrade(pressed, skill); };
}

// A null interstitial opens the page without asking for an advertisement, as the play tab does.
ButtonAction tab(float page, const char* interstitial) {
  return [page, interstitial](MainMenu& m, eng::GameObject& pressed) {
    m.SwitchTab(pressed, page);
    if (interstitial) requestInters(m.world(), interstitial);
  };
}

// No match starts here: this brings the crowd offer into view, and its two buttons lead to
// startMatch.
void play(MainMenu& m, eng::GameObject&) {
  if (auto* offer = named(m.world(), Umbrix::kRewardCrowdUpObject)) offer->setLocalPosition({0, 0, 0});
  requestInters(m.world(), "RewardCrowdUp");
}

void crowd(MainMenu& m, eng::GameObject&) {
  // The callback takes the world and not the menu, which may be gone when the video ends. Until
  // the reward runs nothing is stored or loaded, so without a video the player can still choose
  // "b_nocrowd".
  requestVideo(m.world(), "MainMenuCrowd", [&w = m.world()] { startMatch(w, 20); });
}

void noCrowd(MainMenu& m, eng::GameObject& pressed) {
  // A press is ignored while m.timers is at or below kNoCrowdLock. After that the button is
  // destroyed before the match starts, so it serves for one start.
  if (m.timers <= kNoCrowdLock) return;
  m.world().destroy(pressed.ref());
  startMatch(m.world(), 0);
}

// Its icon shows the state (menu::SoundIcon).
void sound(MainMenu& m, eng::GameObject&) {
  auto& audio = m.world().audio;
  // This toggles only between 0 and 1: a volume of 0.3 would become 0.7, not silence.
  audio.volume = 1 - audio.volume;
}

// The colour-safe setting, read by the next match; the button is lit while it is on.
void colorSafe(MainMenu& m, eng::GameObject& pressed) {
  auto& store = m.world().settings();
  // Any stored value other than 1 counts as off, so the next press stores 1.
  const int on = store.getInt(progress::kColorSafe) == 1 ? 0 : 1;
  store.setInt(progress::kColorSafe, on);
  tint(&pressed, on ? kFull : kSoundOff);
}

void freeGold(MainMenu& m, eng::GameObject&) {
  eng::World& w = m.world();
  if (auto* ads = named(w, Umbrix::ads_go::OBJECT_NAME)) ads->send(Umbrix::kShowRewarded, 3);
  requestVideo(w, "FreeGold", [&w] {
    coinReward(w, kFreeGold)();
    // The button is moved far out of view once the coins are sent, not when it is pressed, so a
    // video that earns no reward leaves it in place.
    if (auto* video = named(w, Umbrix::kVideoButton)) video->setPosition({0, 9999, 9999});
  });
}

void achievements(MainMenu& m, eng::GameObject&) {
  m.ShowPage(kPageAchievements);
  requestInters(m.world(), "Achivement");
}

void daily(MainMenu& m, eng::GameObject& pressed) {
  // The gift button is remembered now: by the time the video ends another button may be the
  // last one pressed.
  requestVideo(m.world(), "DailyGold", [&w = m.world(), button = pressed.ref()] {
    // The menu is looked up again through the GUI object, since the one that took the press may no
    // longer exist; with none present the gift is not taken.
    if (auto* gui = named(w, Umbrix::kGuiObject))
      if (auto* m = gui->get<MainMenu>()) m->TakeDailyGift(button);
  });
}

void randomSkin(MainMenu& m, eng::GameObject&) {
  requestVideo(m.world(), "DailyGold", [&w = m.world()] { sendToGui(w, kRandomSkin, kRandomSkinArg); });
}

// Shared by the shop tab and the shop button, so the pressed object given to SwitchTab can be
// either.
void shop(MainMenu& m, eng::GameObject& pressed) {
  m.SwitchTab(pressed, kPageShop);
  m.CheckUnlocked();
  requestInters(m.world(), "Shop");
}

void skinPage(MainMenu& m, eng::GameObject&) {
  m.OpenSkinPage();
  requestInters(m.world(), "Skin");
}

std::unordered_map<std::string, ButtonAction> makeTable() {
  std::unordered_map<std::string, ButtonAction> t = {
      {kInfoButton,
       [](MainMenu& m, eng::GameObject&) {
         m.DownPanelReset();
         m.ShowPage(kPageInfo);
       }},
      {kPolicyButton, openPage(kPrivacyPolicyUrl)},
      {kSocialButton, openPage(kSocialPageUrl)},
      {kVideosButton, openPage(kVideoPageUrl)},
      {kRateButton, rateMessage(kRateAction)},
      {kNoRateButton, rateMessage(kCancelAction)},
      {Umbrix::kPlayButton, play},
      {match_flow::kCrowdButton, crowd},
      {match_flow::kNoCrowdButton, noCrowd},
      {kSoundButton, sound},
      {kColorSafeButton, colorSafe},
      {Umbrix::kVideoButton, freeGold},
      {kAchievementsButton, achievements},
      {kDailyButton, daily},
      {kCoinsVideoButton, videoForCoins("DailyGold", kOfferBuy1)},
      {kOffer1Button, limitedOffer(1, kOfferBuy2)},
      {kOffer2Button, limitedOffer(2, kOfferBuy3)},
      {kOffer3Button, limitedOffer(3, kOfferBuy4)},
      {kRandomSkinButton, randomSkin},
      {kSpeedButton, upgrade(1)},
      {kPetsButton, upgrade(2)},
      {kChance2PetsButton, upgrade(3)},
      {kBonusPetsButton, upgrade(4)},
      {kPreviousSkinButton, [](MainMenu& m, eng::GameObject&) { m.SkinShow(-1); }},
      {kNextSkinButton, [](MainMenu& m, eng::GameObject&) { m.SkinShow(1); }},
      {kSelectButton, [](MainMenu& m, eng::GameObject&) { m.SelectSkin(); }},
      {kBuySkinButton, [](MainMenu& m, eng::GameObject&) { m.BuySkin(); }},
      {kPlayTab, tab(kPagePlay, nullptr)},
      {kShopTab, shop},
      {kShopButton, shop},
      {kUpgradesTab, tab(kPageUpgrades, "Upgrade")},
      {kSkinsTab, skinPage},
      {kSkinsButton, skinPage},
  };
  // The day is copied into each action, so the button for day 3 claims day 3 whatever the loop
  // counter does afterwards.
  for (int d = 1; d <= kWeekLength; ++d)
    t[weekDayButton(d)] = [d](MainMenu& m, eng::GameObject&) { m.ClaimWeekDay(d); };
  // These nine need no number of their own, because CollectAchievement receives the pressed button
  // itself.
  for (int n = 1; n <= 9; ++n)
    t[achievementButton(n)] = [](MainMenu& m, eng::GameObject& pressed) { m.CollectAchievement(pressed); };
  return t;
}

}  // namespace

const std::unordered_map<std::string, ButtonAction>& buttonTable() {
  // Built on the first call and constant from then on, so the returned reference stays valid
  // between presses.
  static const auto table = makeTable();
  return table;
}

void runButton(MainMenu& menu, eng::GameObject& pressed) {
  const auto& table = buttonTable();
  // A name without an entry is ignored, so any object's name may be passed in.
  if (auto it = table.find(pressed.name()); it != table.end()) it->second(menu, pressed);
}

}  // namespace menu
