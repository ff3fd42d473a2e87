/*
 * Runs the menu from its start to each button action. onCreate resets the offers on a new day,
 * prepares a first start and fills the labels. A pointer press is not acted on at once: Press
 * notes the button in btnName and starts the countdown in timer, onFrame runs it down, and
 * ButtonClicked then passes the button to runButton. Pages lie side by side in one scene, so
 * changing the page means moving the camera along x.
 */
#include "menu/main_menu.h"

#include "match/nicknames.h"
#include "match_flow/button_click_effect.h"
#include "match_flow/translate_languages.h"
#include "menu/button_table.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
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

// Ties message ids to methods, so rewards that hold no MainMenu pointer can reach the menu through
// the GUI object.
ENG_MESSAGE(MainMenu, SetGold, Umbrix::kSetGold);
ENG_MESSAGE(MainMenu, GoldEffect, Umbrix::kGoldEffect);
ENG_MESSAGE(MainMenu, RandomSkin, kRandomSkin);
ENG_MESSAGE(MainMenu, RewardCoin, kRewardCoin);
ENG_MESSAGE(MainMenu, CloseCoinEnough, kCloseCoinEnough);
ENG_MESSAGE(MainMenu, SkillSet, kSkillSet);

namespace {
constexpr const char* kTabs[] = {"b_playmode", "b_shopmode", "b_upgrademode", "b_skinmode"};
}

void MainMenu::onCreate() {
  auto& store = world().settings();
  if (auto* ads = named(Umbrix::ads_go::OBJECT_NAME)) ads->send(Umbrix::kHideBanner);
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
  // startMatch sets kWeeklyStart to 1, so the calendar doesn't open before a match was started.
  if (newDay && store.getInt(progress::kWeeklyStart) == 1) ShowPage(kPageWeekly);
  // Runs before the labels below are filled, so they show the starting values it stores.
  if (store.getInt(progress::kFirstStart) == 0) FirstStartSetup();

  informerUpdate();
  RefreshSkillLabels();
  setText(named("PlayerName"), match::playerName(progress::nickname(store),
                                                 eng::textLanguageCode(world().device().systemLanguage())));
  setText(named("t_score"), std::to_string(store.getInt(progress::kMaxPet)));
  // Adds nothing; the call is there to write the stored coins to the label.
  SetGold(0);
  StartSkin();
}

void MainMenu::FirstStartSetup() {
  auto& store = world().settings();
  const eng::SettingsStore::Transaction step(store);
  store.setInt(progress::kGiftDay, progress::kNeverDay);
  if (auto* video = named(Umbrix::kVideoButton)) world().destroy(video->ref());
  // The layout changes below belong to this visit only: the scene is rebuilt on every load.
  moveUp(named("b_shopmode"), -kHideDistance);
  moveUp(named("b_shopmode1"), -kHideDistance);
  moveUp(named("b_daily"), 0.72f);
  if (auto* panel = named("downPanel")) panel->translate({-0.22f, 0, 0}, eng::Space::Self);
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
  BackToPlayPage();
  if (w.input.pointerDown) {
    // With the not-enough-coins panel open the press is left to the panel's own controls. The
    // return also skips the countdown for this frame.
    if (auto* tip = NoEnoughTip.get(); tip && tip->activeSelf()) return;
    if (auto* o = eng::tappedObject(w, kRayLength).get()) Press(*o);
  }
  timer -= w.time.deltaTime;
  // The resting values -9999 and -999 lie below -100, so an idle timer dispatches nothing, while a
  // pending press is dispatched in the first frame below 0.
  if (timer < 0 && timer > -100) {
    timer = kTimerIdle;
    ButtonClicked();
  }
}

// Accepts only objects tagged "Button" or "ButtonNoEffect". A second press before the delay is
// over replaces the first and restarts the countdown, so only the later action runs.
void MainMenu::Press(eng::GameObject& hit) {
  const bool animated = hit.compareTag("Button");
  if (!animated && !hit.compareTag("ButtonNoEffect")) return;
  if (auto* sound = gameObject().get<eng::AudioSource>()) sound->play();
  // Held as a ref, because the button may be destroyed before the countdown ends; ButtonClicked
  // then gets null and skips the action.
  btnName = hit.ref();
  if (!animated) {
    timer = kNoEffectDelay;
    return;
  }
  timer = kPressDelay;
  match_flow::restartClickEffect(hit);
}

void MainMenu::ButtonClicked() {
  if (auto* pressed = btnName.get()) runButton(*this, *pressed);
  informerUpdate();
}

void MainMenu::DownPanelReset() {
  for (const char* tab : kTabs) tint(named(tab), kTabDimmed);
}

void MainMenu::ShowTip(std::string str) {
  auto* tip = Tip.get();
  if (!tip) return;
  if (auto* bg = tip->findChild("TipBg").get())
    match_flow::setTranslatedText(bg->findChild("TipText").get(), str);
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
    auto& store = world().settings();
    store.setInt(progress::kShowSkin, store.getInt(progress::kCurSkin));
    showSkin = store.getInt(progress::kShowSkin);
  }
}

void MainMenu::BackToPlayPage() {
  auto& input = world().input;
  auto* camera = world().mainCamera();
  // The exact comparison relies on ShowPage putting this same constant into the camera's x. On the
  // play page the key is not taken.
  if (!input.keyDown(eng::Key::Back) || !camera || camera->gameObject().position().x == kPagePlay) return;
  input.takeKey(eng::Key::Back);
  if (auto* tab = named("b_playmode")) SwitchTab(*tab, kPagePlay);
}

void MainMenu::OpenSkinPage() {
  // From now on SwitchTab puts the browser back on the worn skin at each tab switch.
  ShowedSkn = 1;
  DownPanelReset();
  tint(named("b_skinmode"), kFull);
  ShowPage(kPageSkins);
  auto& store = world().settings();
  store.setInt(progress::kShowSkin, store.getInt(progress::kCurSkin));
  moveUp(named("i_skinmode"), kHideDistance);
  SkinShow(0);
}

}  // namespace menu
