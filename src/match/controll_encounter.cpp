// Encounters: a leader takes the unshielded enemy pets it touches and knocks out a smaller
// unshielded leader. Pets never react to contacts themselves.
#include <algorithm>
#include <string>

#include "match/controll.h"
#include "match/go_away_coordinate999.h"
#include "match/messages.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/clamped_reads.h"
#include "progress/progress_keys.h"

namespace match {

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kKillEffectSeconds = 0.5f;
// Bodies resting against each other sit a hair apart; this still counts as touching.
constexpr float kTouchSlack = 0.05f;

// The leader's body: its sphere collider's centre and radius in the world.
struct BodySphere {
  Vec3 centre{0};
  float radius = 0;
};

BodySphere bodyOf(const GameObject& leader) {
  const auto* col = leader.get<eng::Collider>();
  if (!col) return {leader.position(), 0};
  const Vec3 scale = glm::abs(leader.lossyScale());
  return {leader.position() + leader.rotation() * (col->center * scale),
          col->radius * std::max({scale.x, scale.y, scale.z})};
}

void playSound(eng::World& w, const char* object, bool play) {
  GameObject* o = w.find(object).get();
  auto* source = o ? o->get<eng::AudioSource>() : nullptr;
  if (!source) return;
  if (play)
    source->play();
  else
    source->stop();
}

}  // namespace

void Controll::onContact(const eng::Contact& contact) {
  GameObject* other = contact.other.get();
  if (!other || clonned) return;
  if (other->get<Controll>()) rememberTouch(*other);
  if (other->compareTag(kMinionTag))
    takePet(*other);
  else if (other->compareTag(kMainMinionTag))
    knockOut(*other, contact);
}

bool Controll::inEncounters() const {
  return gameObject().compareTag(kMainMinionTag) && !waitingForFirstTap() && !fieldWaiting();
}

void Controll::rememberTouch(GameObject& other) {
  for (const eng::Ref& r : touchingLeaders_)
    if (r == other.ref()) return;
  touchingLeaders_.push_back(other.ref());
}

bool Controll::stillTouching(GameObject& other) const {
  const BodySphere a = bodyOf(gameObject());
  const BodySphere b = bodyOf(other);
  return glm::distance(a.centre, b.centre) <= a.radius + b.radius + kTouchSlack;
}

// Contacts are told when they begin; a leader that grows, loses its shield or joins the
// encounters while two crowds stay pressed together settles the encounter then.
void Controll::onFixedStep() {
  if (clonned) return;
  for (size_t i = 0; i < touchingLeaders_.size();) {
    GameObject* other = touchingLeaders_[i].get();
    if (!other || !stillTouching(*other)) {
      touchingLeaders_.erase(touchingLeaders_.begin() + long(i));
      continue;
    }
    ++i;
    if (other->compareTag(kMainMinionTag))
      knockOut(*other, eng::Contact{other->ref(), other->get<eng::Collider>(), other->position()});
  }
}

void Controll::showKillEffect(Vec3 at) {
  GameObject* effect = killEffect.get();
  if (!effect) return;
  effect->setPosition(at + Vec3(0, 0.5f, 0));
  if (auto* park = effect->get<GoAwayCoordinate999>()) park->GoActive(kKillEffectSeconds);
}

bool Controll::takePet(GameObject& other) {
  auto* pet = other.get<Minion>();
  if (!pet || !pet->CheckKill() || !inEncounters()) return false;
  GameObject* owner = pet->Hero.get();
  if (!owner || owner == &gameObject()) return false;
  auto* enemy = owner->get<Controll>();
  if (enemy && (!enemy->inEncounters() || enemy->crowdSafe())) return false;
  showKillEffect(other.position());
  pet->DestroyMinion();
  if (enemy) enemy->MinusPet();
  SetScore(20);
  return true;
}

bool Controll::knockOut(GameObject& other, const eng::Contact& contact) {
  auto* enemy = other.get<Controll>();
  if (!enemy || countPet <= enemy->countPet || enemy->iShield >= 0 || enemy->crowdSafe()) return false;
  if (!inEncounters() || !enemy->inEncounters()) return false;
  eng::World& w = world();
  if (!bot)
    if (auto* own = gameObject().get<eng::AudioSource>()) own->play();
  showKillEffect(other.position());
  // The loser leaves the encounters at once: it stays in the world until the end of the frame,
  // and a second winner in the same frame must not knock it out (and end the match) again.
  other.setTag(kUntaggedTag);
  const bool playerLost = contact.collider && contact.collider->gameObject().name() == kHeroObject;
  if (playerLost)
    if (GameObject* system = MainSystem.get()) system->send(kGameFinished);
  w.destroy(other.ref());
  const int n = 5 * progress::skillLevel(w.settings(), 4) + 5;
  showLabel(gameObject().position() + Vec3(0, 1.5f, 0), "+" + std::to_string(n));
  for (int i = 0; i < n; ++i) SetScore(20);
  if (other.name() == kHeroObject) {
    playSound(w, kOuchSound, true);
    playSound(w, kDefeatSound, true);
    playSound(w, kMusicSound, false);
    playSound(w, kEndLevelObject, false);
  }
  return true;
}

void Controll::showLabel(Vec3 at, const std::string& label) {
  eng::World& w = world();
  GameObject* templ = w.find(kTextCountPetObject).get();
  if (!templ) return;
  const eng::Ref copy = w.instantiate(templ->ref(), at, templ->rotation());
  if (GameObject* c = copy.get()) c->send(kStartText, label);
}

}  // namespace match
