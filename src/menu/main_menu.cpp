/*
 * Turns pointer presses into menu actions and moves the camera between pages laid out along x.
 * onFrame finds the tapped object, Press keeps it in btnName and starts the countdown in timer,
 * and when that runs out ButtonClicked hands the object to runButton and refreshes the badges. The
 * back key acts at once, without the countdown. Lasting state is in the settings store, so
 * onCreate resets the day's offers and runs the first-start setup before it fills the labels from
 * there.
 */
#include "menu/main_menu.h"

#include "match/nicknames.h"
#include "match_flow/button_click_effect.h"
#include "match_flow/named_objects.h"
#include "match_flow/translate_languages.h"
#include "menu/button_table.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/named_objects.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/locale_language.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/tapped_object.h"
#include "platform/world.h"
#include "progress/clamped_reads.h"
#include "progress/progress_keys.h"
#include "sdk/ads_go.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"

namespace menu {

ENG_MESSAGE(MainMenu, SetGold, Umbrix::kSetGold);
ENG_MESSAGE(MainMenu, GoldEffect, Umbrix::kGoldEffect);
ENG_MESSAGE(MainMenu, RandomSkin, kRandomSkin);
ENG_MESSAGE(MainMenu, RewardCoin, kRewardCoin);
ENG_MESSAGE(MainMenu, CloseCoinEnough, kCloseCoinEnough);
ENG_MESSAGE(MainMenu, SkillSet, kSkillSet);

namespace {
constexpr const char* kTabs[] = {kPlayTab, kShopTab, kUpgradesTab, kSkinsTab};
}

void MainMenu::onCreate() {
  auto& store = world().settings();
  if (auto* ads = named(world(), Umbrix::ads_go::OBJECT_NAME)) ads->send(Umbrix::kHideBanner);
  showSkin = store.getInt(progress::kShowSkin);
  timer = kTimerAtStart;

  // Only the day of the month counts, so the same day of a later month is the same day.
  const bool newDay = world().device().dayOfMonth() != store.getInt(progress::kNewDay);
  if (newDay) {
    const eng::SettingsStore::Transaction step(store);
    for (int n = 1; n <= 3; ++n) store.setInt(progress::shopKey(n), 0);
  }
  const eng::Ref offers[] = {Shop1, Shop2, Shop3};
  for (int n = 1; n <= 3; ++n)
    tint(offers[n - 1].get(), store.getInt(progress::shopKey(n), 0) != 0 ? kOfferTaken : kOfferOpen);
  if (newDay && store.getInt(progress::kWeeklyStart) == 1) ShowPage(kPageWeekly);
  // Has to come before the labels below: it stores the nickname, coins and skill levels that they
  // show.
  if (store.getInt(progress::kFirstStart) == 0) FirstStartSetup();

  informerUpdate();
  RefreshSkillLabels();
  setText(
      named(world(), kPlayerNameText),
      match::playerName(progress::nickname(store), eng::textLanguageCode(world().device().systemLanguage())));
  setText(named(world(), kBestScoreText), std::to_string(store.getInt(progress::kMaxPet)));
  SetGold(0);
  StartSkin();
}

// Runs only while kFirstStart is 0 and sets it to 1 itself. All four skills start at level 1, so
// the first upgrade of each costs 1200.
void MainMenu::FirstStartSetup() {
  auto& store = world().settings();
  const eng::SettingsStore::Transaction step(store);
  store.setInt(progress::kGiftDay, progress::kNeverDay);
  if (auto* video = named(world(), Umbrix::kVideoButton)) world().destroy(video->ref());
  // The layout changes below belong to this visit only: the scene is rebuilt on every load.
  moveUp(named(world(), kShopTab), -kHideDistance);
  moveUp(named(world(), kShopButton), -kHideDistance);
  moveUp(named(world(), kDailyButton), 0.72f);
  if (auto* panel = named(world(), kTabBar)) panel->translate({-0.22f, 0, 0}, eng::Space::Self);
  store.setString(progress::kNickname, progress::kFirstStartNickname);
  store.setInt(progress::kNewDay, progress::kNeverDay);
  store.setInt(progress::kWeekDay, 1);
  store.setInt(progress::kFirstStart, 1);
  store.setInt(progress::kGold, progress::kFirstStartGold);
  for (int n = 1; n <= 4; ++n) store.setInt(progress::skillKey(n), 1);
  store.setInt(progress::skinKey(0), 1);
  store.setInt(progress::kInstBtn, 0);
}

void MainMenu::onStart() { CheckUnlocked(); }

void MainMenu::onFrame() {
  auto& w = world();
  timers += w.time.deltaTime;
  BackKey();
  if (w.input.pointerDown) {
    if (auto* tip = NoEnoughTip.get(); tip && tip->activeSelf()) return;
    if (auto* o = eng::tappedObject(w, kRayLength).get()) Press(*o);
  }
  timer -= w.time.deltaTime;
  // The window separates a running countdown from the idle marks: -999 and -9999 lie below -100
  // and only sink further. kNoEffectDelay, -0.2, is already inside it, so such a press is
  // dispatched in the same frame.
  if (timer < 0 && timer > -100) {
    // Set before the dispatch, so the press runs once and a timer set by the action survives.
    timer = kTimerIdle;
    ButtonClicked();
  }
}

// Objects with neither button tag are ignored without a sound. A second press during the countdown
// replaces the first, which then never runs.
void MainMenu::Press(eng::GameObject& hit) {
  const bool animated = hit.compareTag(match_flow::kButtonTag);
  if (!animated && !hit.compareTag(kButtonNoEffectTag)) return;
  if (auto* sound = gameObject().get<eng::AudioSource>()) sound->play();
  btnName = hit.ref();
  if (!animated) {
    timer = kNoEffectDelay;
    return;
  }
  timer = kPressDelay;
  match_flow::restartClickEffect(hit);
}

// The button may have been destroyed during the countdown, so btnName is resolved again here. The
// badges are refreshed either way.
void MainMenu::ButtonClicked() {
  if (auto* pressed = btnName.get()) runButton(*this, *pressed);
  informerUpdate();
}

void MainMenu::DownPanelReset() {
  for (const char* tab : kTabs) tint(named(world(), tab), kTabDimmed);
}

void MainMenu::ShowTip(std::string str) {
  auto* tip = Tip.get();
  if (!tip) return;
  if (auto* bg = tip->findChild(kTipBackground).get())
    match_flow::setTranslatedText(bg->findChild(kTipText).get(), str);
  tip->send(kPlay);
}

void MainMenu::ShowPage(float x) {
  if (auto* camera = world().mainCamera()) camera->gameObject().setPosition({x, kCameraY, kCameraZ});
}

void MainMenu::SwitchTab(eng::GameObject& tab, float page) {
  DownPanelReset();
  tint(&tab, kFull);
  ShowPage(page);
  // Leaving the skins page puts the browser back on the worn skin.
  if (ShowedSkn == 1) {
    // Making kShowSkin equal to kCurSkin also hides the skins badge at the next informerUpdate.
    auto& store = world().settings();
    store.setInt(progress::kShowSkin, store.getInt(progress::kCurSkin));
    showSkin = store.getInt(progress::kShowSkin);
  }
}

void MainMenu::BackKey() {
  auto& input = world().input;
  if (!input.keyDown(eng::Key::Back)) return;
  if (ClosePopup()) {
    input.takeKey(eng::Key::Back);
    return;
  }
  // On the play page the key is left to the channel's exit dialog.
  auto* camera = world().mainCamera();
  if (!camera || camera->gameObject().position().x == kPagePlay) return;
  input.takeKey(eng::Key::Back);
  if (auto* tab = named(world(), kPlayTab)) SwitchTab(*tab, kPagePlay);
}

// Closes at most one pop-up a call, so two open ones take two presses of the back key. The result
// tells BackKey to consume the key.
bool MainMenu::ClosePopup() {
  // Pop-ups are shown at their local origin and hidden by moving them far away.
  auto inView = [](const eng::GameObject* o) { return o && glm::length(o->localPosition()) < 1; };
  if (auto* tip = NoEnoughTip.get(); tip && tip->activeSelf()) {
    CloseCoinEnough();
    return true;
  }
  if (auto* rate = named(world(), kRateGameObject); inView(rate)) {
    rate->send(kCancelAction);
    return true;
  }
  if (!inView(named(world(), Umbrix::kRewardCrowdUpObject))) return false;
  // Runs the button's action directly, without the sound, animation or delay of Press.
  if (auto* no = named(world(), match_flow::kNoCrowdButton)) runButton(*this, *no);
  return true;
}

// Resets kShowSkin but leaves showSkin alone, so after RandomSkin the browser can open on the new
// skin although the badge goes away. SkinShow(0) redraws that index without stepping.
void MainMenu::OpenSkinPage() {
  ShowedSkn = 1;
  DownPanelReset();
  tint(named(world(), kSkinsTab), kFull);
  ShowPage(kPageSkins);
  auto& store = world().settings();
  store.setInt(progress::kShowSkin, store.getInt(progress::kCurSkin));
  moveUp(named(world(), kSkinsBadge), kHideDistance);
  SkinShow(0);
}

}  // namespace menu
