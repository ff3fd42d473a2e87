// The leader's set-up, frame step and steering. The crowd itself is in controll_crowd.cpp,
// encounters in controll_encounter.cpp.
#include "match/controll.h"

#include <cassert>
#include <cctype>
#include <string>

#include "match/bot_steering.h"
#include "match/match_assets.h"
#include "match/messages.h"
#include "match/named_objects.h"
#include "match/nicknames.h"
#include "match/skin_collector.h"
#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/locale_language.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/clamped_reads.h"
#include "progress/progress_keys.h"
#include "sdk/named_objects.h"

namespace match {

// Sets a leader up in two steps, then drives it every frame. Creation finds the shared objects and
// a spawn point; the start step dresses the leader, reads its skills and fills the pet pool, each
// stage using what the one before left. A frame runs the timers first, so the boost factor is
// current when the leader advances, then activates at most one pet, turns, moves and clamps to the
// field. `countPet` ties the parts together: skills set it, the activation run counts up to it and
// the badge follows it.
ENG_MESSAGE(Controll, SetColorPets, kSetColorPets);

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

// A missing hero, or one without a Controll, gives false, the same answer as a player already
// walking.
bool waitsForFirstTap(const eng::Ref& hero) {
  const GameObject* o = hero.get();
  const Controll* player = o ? o->get<Controll>() : nullptr;
  return player && player->waitingForFirstTap();
}

void Controll::onCreate() {
  if (clonned) return;
  eng::World& w = world();
  allMinions.clear();
  speedBonus = 1;
  killEffect = w.find(kKillEffectObject);
  newPetEffect = w.find(kNewPetEffectObject);
  if (bot)
    countRank = digitOfName();
  else
    names = playerName(progress::nickname(w.settings()), eng::textLanguageCode(w.device().systemLanguage()));
  MainSystem = w.find(Umbrix::kMainSystemObject);
  takeSpawnPoint();
}

// Only the first character counts: a name beginning with "3" gives 3.
int Controll::digitOfName() const {
  const std::string& name = gameObject().name();
  assert(!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) &&
         "a bot leader's name begins with a digit");
  return name.empty() ? 0 : name[0] - '0';
}

// With no tagged point left, the leader stays where it is.
void Controll::takeSpawnPoint() {
  eng::World& w = world();
  const std::vector<Ref> points = w.findAllWithTag(kRespawnTag);
  if (points.empty()) return;
  GameObject& point = *points[size_t(w.random.range(0, int(points.size())))];
  gameObject().setPosition(point.position());
  // Untagged at once so that leaders set up later in the same frame choose among the rest.
  point.setTag(kUntaggedTag);
  w.destroy(point.ref(), 1);
}

// The order matters: CreateStartedMinion copies materials from the skin that wearSkin put on, the
// pool is copied from that template, and refreshCount needs the count from readSkills.
void Controll::onStart() {
  if (clonned) return;
  eng::World& w = world();
  if (bot) StartedGame = true;
  wearSkin();
  timer2 = w.random.range(0.01f, 1.78f);
  Hero = w.find(kHeroObject);
  poolContainer();
  readSkills();
  if (GameObject* box = countPetsBox.get()) box->detach();
  refreshCount();
  CreateStartedMinion();
  // With maxMinions at 20 this makes pets 1 to 19; `i` also decides which of them animate.
  for (int i = 1; i <= maxMinions - 1; ++i) CreateMinionMassive(i);
  if (GameObject* label = textName.get())
    if (auto* t = label->get<eng::TextLabel>()) t->text = names;
  setUpBoxChildren();
}

// Hero is checked before the cache because `player_` is a raw pointer and must not be handed out
// once its object has gone.
const Controll* Controll::player() const {
  const GameObject* hero = Hero.get();
  if (!hero) return nullptr;
  if (!(playerObject_ == Hero)) {
    playerObject_ = Hero;
    player_ = hero->get<Controll>();
  }
  return player_;
}

// Without a collector or skins `skinnn` stays empty, and the pet template then keeps its own
// materials.
void Controll::wearSkin() {
  eng::World& w = world();
  GameObject* collector = w.find(kSkinCollectorObject).get();
  auto* skins = collector ? collector->get<match::SkinCollector>() : nullptr;
  if (!skins || skins->skins.empty()) return;
  const int count = int(skins->skins.size());
  int index = bot ? w.random.range(0, count) : w.settings().getInt(progress::kCurSkin);
  // A stored index the list no longer holds (a damaged store) dresses the player in skin 0.
  if (index < 0 || index >= count) index = 0;
  GameObject& self = gameObject();
  skinnn = w.instantiate(skins->skins[size_t(index)], self.position(), self.rotation());
  if (GameObject* skin = skinnn.get()) skin->setParent(self.ref());
}

void Controll::readSkills() {
  const eng::SettingsStore& store = world().settings();
  const int skill1 = progress::skillLevel(store, 1);
  if (bot) {
    chanceDouble = 3 * progress::skillLevel(store, 3) + 4;
    speed += 0.02f * float(skill1);
    countPet = world().random.range(2, 19);
    return;
  }
  speed += 0.06f * float(skill1);
  countPet = progress::skillLevel(store, 2) + progress::crowdBonus(store) + 1;
  StartCreateMinion();
}

void Controll::setUpBoxChildren() {
  GameObject* box = countPetsBox.get();
  if (!box) return;
  for (const Ref& child : box->children()) {
    if (child->name() == kBoostIconObject) boostIco = child;
    if (child->name() == kShieldEffectObject) shieldEffect = child;
  }
  // showBoost touches the icon only on a change and `speedBonus` starts at 1, so the icon has to
  // start blank to match.
  if (GameObject* ico = boostIco.get())
    if (auto* s = ico->get<eng::SpriteRenderer>()) s->sprite = nullptr;
  if (GameObject* shield = shieldEffect.get()) shield->setActive(false);
}

void Controll::onFrame() {
  runTimers();
  // One activation a frame: a count of 6 takes six frames. The test follows the increment, so even
  // a count of 0 runs once.
  if (CreateMinionUpd) {
    CreateMinion();
    countPetTemp += 1;
    if (countPetTemp >= countPet) CreateMinionUpd = false;
  }
  steer();
  if (StartedGame) gameObject().translate(Vec3(0, 0, speed * world().time.deltaTime * speedBonus));
  keepInField();
}

// The fence holds: a leader walking into it slides along it instead of leaving the field.
void Controll::keepInField() {
  if (fieldLimit <= 0) return;
  GameObject& self = gameObject();
  const Vec3 p = self.position();
  const Vec3 held(glm::clamp(p.x, -fieldLimit, fieldLimit), p.y, glm::clamp(p.z, -fieldLimit, fieldLimit));
  // With a limit of 50, a position of x 50.4, z 12.3 becomes 50, 12.3; keeping z is what makes the
  // slide.
  if (held != p) self.setPosition(held);
}

// Both timers start equal and lose the same time each frame: `iShield` bars a knock-out, while
// `tapSafety` also protects the pets and makes nearby bots turn away.
void Controll::StartPlaying(float safeSeconds) {
  StartedGame = true;
  tapSafety = safeSeconds;
  iShield = safeSeconds;
  // A shield this short never reaches the pickup's showing range: it shows from now on.
  if (GameObject* shield = shieldEffect.get()) shield->setActive(true);
}

void Controll::runTimers() {
  const float dt = world().time.deltaTime;
  iSpeed -= dt;
  iShield -= dt;
  if (tapSafety > 0) tapSafety -= dt;
  showBoost(iSpeed < 0 ? 1.0f : 1.5f);
  // From 0 to 9 neither branch runs, so an effect already showing stays on until the timer drops
  // below zero.
  if (iShield > 9) {
    if (GameObject* shield = shieldEffect.get()) shield->setActive(true);
  } else if (iShield > -10 && iShield < 0) {
    // Jumping below -10 leaves the window tested above, so the effect is switched off once and not
    // again every frame.
    iShield = -999;
    if (GameObject* shield = shieldEffect.get()) shield->setActive(false);
  }
}

void Controll::showBoost(float factor) {
  // The icon is only touched when the factor changes.
  if (factor != speedBonus) {
    GameObject* ico = boostIco.get();
    if (auto* s = ico ? ico->get<eng::SpriteRenderer>() : nullptr)
      s->sprite = factor == 1 ? nullptr : boostSprite();
  }
  // Written last, because the comparison above needs the previous factor.
  speedBonus = factor;
}

// A null result leaves the icon blank; the speed boost itself still applies.
eng::SpriteRef Controll::boostSprite() const {
  GameObject* system = MainSystem.get();
  auto* assets = system ? system->get<MatchAssets>() : nullptr;
  return assets && !assets->Boots.empty() ? assets->Boots[0] : nullptr;
}

// A bot turns every frame toward a target that may be several frames old. The player without input
// keeps its heading and walks on.
void Controll::steer() {
  if (bot) {
    botDecisionStep(*this);
    LookAtXZ(target, 22);
    return;
  }
  const eng::Input& in = world().input;
  if (in.axis("Horizontal") != 0 || in.axis("Vertical") != 0) Movement();
}

// The box was detached in onStart, so it no longer moves with the leader and is placed here, after
// the frame's movement.
void Controll::onAfterFrame() {
  if (GameObject* box = countPetsBox.get()) box->setPosition(gameObject().position() + Vec3(0, 2, 0));
  // Other parts change the count directly (the bonus crowd, far bots); the badge shows the
  // count the leaderboard reads, every frame.
  if (countPet != shownCount_) refreshCount();
}

// The input axes only decide whether to turn; the direction comes from the stick. An offset of 30
// right and 40 up aims at x +30, z +40, and its length affects neither speed nor turning.
void Controll::Movement() {
  GameObject* stick = Stick.get();
  GameObject* base = JoystickBase.get();
  if (!stick || !base) return;
  const Vec3 offset = stick->position() - base->position();
  // The stick moves in the screen plane; its vertical offset is the field's depth.
  LookAtXZ(gameObject().position() + Vec3(offset.x, 0, offset.y), 35);
}

void Controll::LookAtXZ(Vec3 point, float turnSpeed) {
  GameObject& self = gameObject();
  const Vec3 to = point - self.position();
  // A point exactly at the leader has no direction, and normalising a zero vector would give NaN.
  const Vec3 d = glm::length(to) > 0 ? glm::normalize(to) : Vec3(0);
  const eng::Quat wanted = eng::lookRotation(Vec3(d.x, 0, d.z));
  // The turn is capped per frame: at 0.02 s a turnSpeed of 22 allows 4.4 and 35 allows 7.
  self.rotateTowards(wanted, world().time.deltaTime * turnSpeed * 10);
}

void Controll::SetColorPets(eng::Color col) {
  colorPlayer = eng::Color(col.r, col.g, col.b, col.a + 1);
  for (const Ref& r : {countPetsBox, score_box})
    if (GameObject* o = r.get())
      if (auto* s = o->get<eng::SpriteRenderer>()) s->color = col;
}

void Controll::refreshCount() {
  // Recorded even when there is no label, otherwise onAfterFrame would call this again every
  // frame.
  shownCount_ = countPet;
  if (GameObject* label = text.get())
    if (auto* t = label->get<eng::TextLabel>()) t->text = std::to_string(countPet);
}

}  // namespace match
