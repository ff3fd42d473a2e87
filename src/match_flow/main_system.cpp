/*
 * Runs a match from the first tap to the payout, with each frame advancing a small state machine.
 * stepGame is 0 in the first half, 1 in the second, 2 in extra time and 3 once the match is over,
 * and gameTimer counts down to the changes between them. Within the break, ht tracks the countdown
 * and the tap panel, and ht2 the bonus crowd offer. Panels are copied from templates and later
 * found by name. Button presses and finished videos come back through PressButton, messages or the
 * height of "_MainSystem", which serves as a signal that the frame loop polls.
 */
#include "match_flow/main_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "match/controll.h"
#include "match/match_assets.h"
#include "match/messages.h"
#include "match/named_objects.h"
#include "match/on_boost.h"
#include "match_flow/button_click_effect.h"
#include "match_flow/named_objects.h"
#include "match_flow/tip_notice.h"
#include "match_flow/translate_languages.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/tapped_object.h"
#include "platform/world.h"
#include "progress/coins.h"
#include "progress/progress_keys.h"
#include "sdk/ads_go.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"
#include "sdk/umbrix_sdk.h"

namespace match_flow {

// Knock-outs arrive by this message, while the clock and the refusal of extra time call the method
// directly, so GameFinished has to tolerate being called more than once.
ENG_MESSAGE(MainSystem, GameFinished, match::kGameFinished);
ENG_MESSAGE(MainSystem, GetRewardCrowd, Umbrix::kGetRewardCrowd);  // the ad facade's crowd reward

namespace {

constexpr float kTutorialFade = 1.5f;
constexpr float kCountdownLead = 5;  // the half-time countdown shows this many seconds early
constexpr int kSpawnPoints = 34;     // boost spawn points the controller draws from
constexpr float kSpawnScatter = 2.21f;
constexpr int kBonusCrowd = 20;
constexpr float kOutOfView = 9999;
constexpr float kTimerOutOfView = 999;
// Signal heights are compared with ==, which works because the position is set to the exact
// constant and not moved there in steps.
constexpr float kExtraTimeSignal = 1;  // height of "_MainSystem" asking for extra time
constexpr float kDoubledRewardSignal = 5;

Umbrix::UmbrixSdk& sdk(eng::World& world) { return Umbrix::UmbrixSdk::Instance(world); }

void setText(eng::World& world, const std::string& object, const std::string& text) {
  setTranslatedText(world.find(object).get(), text);
}

// The move is relative, so calls have to pair up: the extra-time sign goes up by kOutOfView in
// onStart, down by the same amount in runOut and up again in grantExtraTime. An unpaired call
// would leave it a whole step off.
void moveAlongUp(eng::World& world, const std::string& object, float distance) {
  if (eng::GameObject* o = world.find(object).get()) o->translate({0, distance, 0});
}

void destroyNamed(eng::World& world, const std::string& object) {
  if (eng::Ref o = world.find(object)) world.destroy(o);
}

match::Controll* heroLeader(const eng::Ref& hero) {
  eng::GameObject* o = hero.get();
  return o ? o->get<match::Controll>() : nullptr;
}

}  // namespace

void MainSystem::onStart() {
  eng::World& w = world();
  eng::SettingsStore& store = w.settings();
  {
    const eng::SettingsStore::Transaction step(store);
    store.setInt(progress::kNumLvlPlayer, store.getInt(progress::kNumLvlPlayer) + 1);
    // firstGame keeps the value from before the increase. The stored counter stops at 4: a 3 is
    // still raised, a 4 is left alone.
    firstGame = store.getInt(progress::kFirstGame);
    if (firstGame <= 3) store.setInt(progress::kFirstGame, firstGame + 1);
  }
  Hero = w.find(match::kHeroObject);
  timer = 1;
  // Taken before the clock first runs; a gameTimer of 120 gives 60. The same value later sets the
  // length of extra time.
  halfTime = gameTimer * 0.5f;
  t_timer = w.find(kTimerText);
  moveAlongUp(w, kExtraTimeSign, kOutOfView);
  if (eng::GameObject* ads = w.find(Umbrix::ads_go::OBJECT_NAME).get()) ads->send(Umbrix::kShowBanner);
  sdk(world()).ShowBanner(Umbrix::BannerType::Bottom);
}

void MainSystem::onFrame() {
  // Read once and handed on, so the tap that presses a button is also the one halfTimeBreak sees
  // in this frame.
  const bool tapped = world().input.pointerDown;
  if (tapped) handleTap();
  BackKey();
  // The clock and the boost spawning start with the player: a match waiting for its first tap
  // loses no time and spawns nothing.
  if (tutorBool != 0) boostTimer -= world().time.deltaTime;
  if (boostTimer < 0) spawnBoost();
  checkDoubledRewardSignal();
  if (tutorBool != 0) gameTimer -= world().time.deltaTime;
  TimeConvert();
  // The countdown has to come before the break. If one long frame takes the clock from 66 to 59
  // with halfTime 60, this call still sets ht to 1, without which halfTimeBreak would not open its
  // panel.
  if (stepGame == 0 && gameTimer < halfTime + kCountdownLead) halfTimeCountdown();
  if (gameTimer < halfTime && stepGame == 0) halfTimeBreak(tapped);
  if (gameTimer < 0 && stepGame >= 1) runOut();
}

void MainSystem::handleTap() {
  eng::World& w = world();
  if (eng::GameObject* button = eng::tappedObject(w).get(); button && button->compareTag(kButtonTag)) {
    match_flow::restartClickEffect(*button);
    if (auto* click = gameObject().get<eng::AudioSource>()) click->play();
    PressButton(button->name());
  }
  // The first tap anywhere starts the match for the player.
  if (tutorBool != 0) return;
  // With no leader found, tutorBool stays 0 and the clock stays stopped, so the next tap tries
  // again.
  if (match::Controll* leader = heroLeader(w.find(match::kHeroObject))) {
    leader->StartPlaying(kTapSafeSeconds);
    if (eng::Ref tutorial = w.find(kTutorialObject)) w.destroy(tutorial, kTutorialFade);
    tutorBool = 1;
  }
}

void MainSystem::spawnBoost() {
  eng::World& w = world();
  eng::Random& random = w.random;
  const int r = random.range(0, kSpawnPoints);
  const std::vector<eng::Ref> points = w.findAllWithTag(kItemRespawnTag);
  const auto* assets = gameObject().get<match::MatchAssets>();
  // The reference below binds either to the asset list or to this empty one without copying, so
  // the empty list has to live as long as the reference.
  const std::vector<eng::Ref> none;
  const std::vector<eng::Ref>& pickups = assets ? assets->BootsPrefabs : none;
  // A scene short of spawn points or pickups skips this spawn rather than reading past the list.
  if (size_t(r) < points.size() && !pickups.empty() && !boostsAtCap(points[size_t(r)]->position())) {
    const eng::Ref templ = pickups[size_t(random.range(0, int(pickups.size())))];
    const float x = random.range(-kSpawnScatter, kSpawnScatter);
    const float z = random.range(-kSpawnScatter, kSpawnScatter);
    if (eng::Ref copy = w.instantiate(templ, points[size_t(r)]->position(), gameObject().rotation())) {
      copy->translate({x, 0, z});
      boosts_.push_back(copy);
    }
  }
  // Set whether or not a boost was placed: a spawn that was held back waits a full interval
  // instead of retrying every frame.
  boostTimer = float(random.range(3, 6));
}

// The cap keeps boosts from piling up in the player's view, not on the field: only a spawn in
// reach of the player's leader is held back, and only by the untaken boosts in reach.
bool MainSystem::boostsAtCap(eng::Vec3 spawnAt) {
  // Pruned before any early return, so the list does not grow with taken boosts when there is no
  // cap, and the count below can follow each reference without a null check.
  std::erase_if(boosts_, [](const eng::Ref& r) {
    const eng::GameObject* o = r.get();
    const auto* boost = o ? o->get<match::OnBoost>() : nullptr;
    return !boost || boost->taken;
  });
  const eng::GameObject* hero = Hero.get();
  // A maxBoosts of 0 or less means no cap, and without a leader there is no view to keep clear.
  if (maxBoosts <= 0 || !hero) return false;
  auto inReach = [&](eng::Vec3 at) { return glm::distance(at, hero->position()) <= boostReach; };
  if (!inReach(spawnAt)) return false;
  const long near = std::count_if(boosts_.begin(), boosts_.end(),
                                  [&](const eng::Ref& r) { return inReach(r->position()); });
  return near >= maxBoosts;
}

void MainSystem::checkDoubledRewardSignal() {
  if (gameObject().position().y != kDoubledRewardSignal) return;
  // The signal is cleared before paying, so one signal pays once.
  gameObject().setPosition(eng::Vec3(0));
  Reward2x();
}

eng::Ref MainSystem::panelUnderCamera(eng::Ref templ, eng::Quat rotation, const std::string& name) {
  eng::Camera* camera = world().mainCamera();
  if (!templ || !camera) return {};
  eng::GameObject& cam = camera->gameObject();
  eng::Ref panel = world().instantiate(templ, cam.position(), rotation);
  panel->setParent(cam.ref(), true);
  // Replaces the rotation the copy was made with, so the panel lies square to the camera whatever
  // its template's rotation.
  panel->setLocalRotation(eng::Quat(1, 0, 0, 0));
  // The name is what setText and destroyNamed look for later; a copy left with another name would
  // stay on the screen.
  panel->setName(name);
  return panel;
}

eng::Ref MainSystem::panelUnderGui(eng::Ref templ, const std::string& name) {
  eng::Ref gui = world().find(Umbrix::kGuiObject);
  if (!templ) return {};
  const eng::Quat rotation = EndLevel ? EndLevel->rotation() : eng::Quat(1, 0, 0, 0);
  eng::Ref panel = world().instantiate(templ, gui ? gui->position() : eng::Vec3(0), rotation);
  if (gui) panel->setParent(gui, true);
  panel->setLocalRotation(eng::Quat(1, 0, 0, 0));
  panel->setName(name);
  return panel;
}

void MainSystem::halfTimeCountdown() {
  if (ht == 0) {
    panelUnderCamera(halfTimeGo, halfTimeGo ? halfTimeGo->rotation() : eng::Quat(1, 0, 0, 0),
                     kHalfTimeObject);
    ht = 1;
  }
  if (ht == 2) return;
  // The match clock's seconds within its minute: at 64.5 this is 64 - 60 * 1 = 4. It reads as the
  // time left to the break when halfTime is a whole number of minutes.
  const int seconds = int(std::floor(gameTimer) - 60 * std::floor(gameTimer / 60));
  setText(world(), kHalfTimeText, std::to_string(seconds) + " 秒");
}

void MainSystem::halfTimeBreak(bool tapped) {
  eng::World& w = world();
  // Repeated every frame until resumeSecondHalf sets stepGame to 1; setting timeScale back to 1
  // alone would not end the break.
  w.time.timeScale = 0;
  if (ht == 1) {
    panelUnderCamera(tapToContinue, tapToContinue ? tapToContinue->rotation() : eng::Quat(1, 0, 0, 0),
                     kTapToContinueObject);
    destroyNamed(w, kHalfTimeObject);
    ht = 2;
    if (sdk(world()).HasInters()) sdk(world()).ShowInters("TapToContinue");
    if (sdk(world()).HasBigNative()) {
      sdk(world()).HideBanner();
      sdk(world()).ShowBigNative();
    }
  }
  if (!tapped || ht2 != 0) return;
  ht2 = 1;
  // One frame of play runs before the break freezes the field again.
  w.time.timeScale = 1;
  eng::Ref offer = panelUnderCamera(
      rewardCrowdGame, tapToContinue ? tapToContinue->rotation() : eng::Quat(1, 0, 0, 0), kBonusCrowdObject);
  if (offer) offer->setLocalPosition(eng::Vec3(0));
  // The offer is answered with its buttons: a tap anywhere no longer continues.
  if (eng::GameObject* tap = w.find(kTapText).get()) tap->setActive(false);
}

void MainSystem::runOut() {
  eng::World& w = world();
  // True on the first pass only: the subtraction below moves timer off this value, so the panel
  // and the ad open once per arming.
  if (timer == kOfferArmed) {
    w.time.timeScale = 0;
    moveAlongUp(w, kExtraTimeSign, -kOutOfView);
    panelUnderGui(ExtraTime, kExtraTimeObject);
    if (sdk(world()).HasInters()) sdk(world()).ShowInters("ExtraTime");
  }
  if (timer < kOfferSeconds)
    if (eng::GameObject* circle = w.find(kOfferCircle).get())
      if (auto* image = circle->get<eng::SpriteRenderer>()) image->fillAmount = timer / kOfferSeconds;
  // Real time, because the field is frozen while the offer counts down.
  timer -= w.time.unscaledDeltaTime;
  // Extra time is granted once: when the clock runs out at stepGame 2, the match ends with no
  // further offer.
  if (timer < 0 || stepGame == 2) {
    if (stepGame == 2) w.time.timeScale = 0;
    GameFinished();
  }
  if (gameObject().position().y == kExtraTimeSignal) grantExtraTime();
}

void MainSystem::grantExtraTime() {
  eng::World& w = world();
  w.time.timeScale = 1;
  stepGame = 2;
  // Extra time lasts as long as one half. stepGame is 2 by now, so passing halfTime again does not
  // start another break.
  gameTimer = halfTime;
  moveAlongUp(w, kExtraTimeSign, kOutOfView);
  destroyNamed(w, kExtraTimeObject);
  // Moves the object off the signal height, or the next time the clock ran out it would grant
  // extra time again.
  gameObject().setPosition({0, -1, 0});
}

void MainSystem::TimeConvert() {
  eng::GameObject* label = t_timer.get();
  auto* text = label ? label->get<eng::TextLabel>() : nullptr;
  if (!text) return;
  if (gameTimer < 0) {
    text->text = "0:00";
    // No real reading equals this pair, so the first one after extra time is granted is sure to be
    // written.
    shownClock_ = {-1, -1};
    return;
  }
  const int minutes = int(std::floor(gameTimer / 60));
  // At 125.9 the minutes are 2 and the seconds 125 - 120 = 5, shown as "2:05".
  const int seconds = int(std::floor(gameTimer) - 60 * float(minutes));
  // The clock runs every frame; its label changes once a second.
  if (std::pair(minutes, seconds) == shownClock_) return;
  shownClock_ = {minutes, seconds};
  text->text = std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

void MainSystem::GameFinished() {
  // A second knock-out in the same step (two crowds, or a crowd and a farmer) must not open a
  // second end panel and pay the match again.
  if (stepGame == 3) return;
  eng::World& w = world();
  destroyNamed(w, kExtraTimeSign);
  destroyNamed(w, kExtraTimeObject);
  panelUnderGui(EndLevel, match::kEndLevelObject);
  match::Controll* leader = heroLeader(Hero);
  // A quarter of the score, rounded down: 43 gives 10, and a score under 4 or a missing leader
  // gives 0, which withdraws the tripled reward below.
  receiveGold = int(float(leader ? leader->scoreAll : 0) * 0.25f);
  setText(w, kYourCoinsText, std::to_string(receiveGold));
  if (receiveGold <= 0) withdrawTripledReward();
  eng::SettingsStore& store = w.settings();
  {
    const eng::SettingsStore::Transaction payout(store);
    progress::addGold(w.settings(), receiveGold);
    if (leader && leader->countPet > store.getInt(progress::kMaxPet))
      store.setInt(progress::kMaxPet, leader->countPet);
  }
  moveAlongUp(w, kTimerText, kTimerOutOfView);
  // Nothing is steered any more: the joystick goes (the arrows hide themselves).
  if (eng::GameObject* pad = w.find(kJoystickObject).get()) pad->setActive(false);
  stepGame = 3;
  // runOut is still called at stepGame 3 once the clock is below zero; a timer left at kOfferArmed
  // would open the extra-time offer over the end panel.
  timer = kOfferStopped;
  if (sdk(world()).HasInters()) sdk(world()).ShowInters("GameFinished");
  sdk(world()).HideBanner();
  if (sdk(world()).HasBigNative()) sdk(world()).ShowBigNative();
}

// Three times nothing is no offer: the button goes and the way back to the menu takes its place.
void MainSystem::withdrawTripledReward() {
  eng::World& w = world();
  eng::GameObject* triple = w.find(kTripleCoinsButton).get();
  if (!triple) return;
  if (eng::GameObject* menu = w.find(kToMenuButton).get()) menu->setLocalPosition(triple->localPosition());
  triple->setActive(false);
}

void MainSystem::resumeSecondHalf() {
  eng::World& w = world();
  w.time.timeScale = 1;
  // Ends the calls to halfTimeBreak, which would otherwise freeze the field again on the next
  // frame, and lets runOut act when the clock reaches zero.
  stepGame = 1;
  timer = kOfferArmed;
  destroyNamed(w, kTapToContinueObject);
  destroyNamed(w, kBonusCrowdObject);
  ht2 = 2;
}

void MainSystem::GetRewardCrowd() {
  // Play resumes even if the leader is gone; only the bonus needs one.
  resumeSecondHalf();
  if (match::Controll* leader = heroLeader(Hero)) {
    leader->countPet += kBonusCrowd;
    leader->countPetTemp = 0;
    leader->CreateMinionUpd = true;
  }
  sdk(world()).HideBigNative();
  sdk(world()).ShowBanner(Umbrix::BannerType::Bottom);
}

void MainSystem::Reward2x() {
  eng::World& w = world();
  w.time.timeScale = 1;
  setText(w, kYourCoinsText, std::to_string(3 * receiveGold));
  // GameFinished has already paid receiveGold once, so two more make three: 10 paid then, 20 now,
  // and the label shows 30.
  progress::addGold(w.settings(), 2 * int64_t(receiveGold));
  w.loadScene("menu");
}

void MainSystem::ShowTip() {
  if (eng::GameObject* tip = Tip.get())
    if (auto* notice = tip->get<TipNotice>()) notice->Play();
}

void MainSystem::GetFood(eng::Ref fd) { world().destroy(fd); }

// The success action runs only if a video is available; otherwise the tip plays and the offer that
// asked stays open.
void MainSystem::requestVideo(const std::string& placement, std::function<void()> success) {
  if (sdk(world()).HasVideo())
    sdk(world()).ShowVideo(placement, std::move(success), nullptr);
  else
    ShowTip();
}

// The controller on "_MainSystem" as a success action finds it: by then the match may be over.
static MainSystem* controllerOf(const eng::Ref& system) {
  eng::GameObject* o = system.get();
  return o ? o->get<MainSystem>() : nullptr;
}

void MainSystem::PressButton(const std::string& name) {
  using Action = void (*)(MainSystem&);
  static const std::array<std::pair<const char*, Action>, 6> buttons{{
      {kNoExtraTimeButton, [](MainSystem& m) { m.GameFinished(); }},
      {kExtraTimeButton, [](MainSystem& m) { m.getExtraTime(); }},
      {kToMenuButton, [](MainSystem& m) { m.toMainMenu(); }},
      {kTripleCoinsButton, [](MainSystem& m) { m.receiveDoubled(); }},
      {kCrowdButton, [](MainSystem& m) { m.takeBonusCrowd(); }},
      {kNoCrowdButton, [](MainSystem& m) { m.declineBonusCrowd(); }},
  }};
  for (const auto& [button, action] : buttons)
    if (name == button) action(*this);
}

void MainSystem::getExtraTime() {
  timer = kOfferStopped;
  if (eng::GameObject* circle = world().find(kOfferCircle).get())
    if (auto* image = circle->get<eng::SpriteRenderer>()) image->fillAmount = 1;
  // The action only raises the signal, and runOut grants the time on its next pass. It finds the
  // object by name when it runs and so holds no pointer to this controller.
  requestVideo("MainSystemCrowd", [&w = world()] {
    if (eng::GameObject* system = w.find(Umbrix::kMainSystemObject).get())
      system->setPosition({0, kExtraTimeSignal, 0});
  });
}

void MainSystem::toMainMenu() {
  sdk(world()).HideBigNative();
  world().time.timeScale = 1;
  world().loadScene("menu");
}

void MainSystem::receiveDoubled() {
  timer = kOfferStopped;
  // Shared by all copies of the action, so a success reported twice pays once.
  auto paid = std::make_shared<bool>(false);
  requestVideo("EndRewardCrowd", [&w = world(), system = ref(), paid] {
    if (*paid) return;
    *paid = true;
    sdk(w).HideBigNative();
    if (MainSystem* m = controllerOf(system)) m->Reward2x();
  });
}

void MainSystem::takeBonusCrowd() {
  requestVideo("MainSystemCrowd", [system = ref()] {
    if (MainSystem* m = controllerOf(system)) m->GetRewardCrowd();
  });
}

void MainSystem::declineBonusCrowd() {
  // Only an open offer can be declined. A late second press would otherwise set stepGame back to 1
  // and arm the extra-time offer again.
  if (ht2 != 1) return;
  if (eng::GameObject* ads = world().find(Umbrix::ads_go::OBJECT_NAME).get())
    ads->send(Umbrix::kShowInterstitial, "half_time");
  resumeSecondHalf();
  sdk(world()).HideBigNative();
  sdk(world()).ShowBanner(Umbrix::BannerType::Bottom);
}

}  // namespace match_flow
