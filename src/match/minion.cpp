/*
 * Moves one pet behind its leader and handles its being taken, returning and eating. While the
 * leader reference resolves, a frame syncs boost and shield at intervals, moves the pet, then ages
 * it; otherwise only the vanishing branch runs. SetHero has to come first, since it supplies the
 * leader, speed and field limit that the frame code reads. Score and crowd changes go through the
 * leader's Controll and are skipped when there is none.
 */
#include "match/minion.h"

#include "match/controll.h"
#include "match/match_assets.h"
#include "match/messages.h"
#include "match/named_objects.h"
#include "platform/world.h"
#include "sdk/named_objects.h"

namespace match {

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kSyncSeconds = 0.7f;  // pets read the leader's boost and shield this often
constexpr float kBoostedSpeed = 1.75f;
constexpr float kGrownUpSeconds = 1;  // age at which a pet can be taken and can take pickups
const Vec3 kParked{0, 999, 0};

Controll* leaderOf(const eng::Ref& hero) {
  GameObject* h = hero.get();
  return h ? h->get<Controll>() : nullptr;
}

}  // namespace

void Minion::onFrame() {
  GameObject* leader = Hero.get();
  if (!leader) {
    vanishWithoutLeader();
    return;
  }
  syncWithLeader(*leader);
  follow(*leader);
  growUp();
}

void Minion::syncWithLeader(GameObject& leader) {
  timerS -= world().time.deltaTime;
  if (timerS >= 0) return;
  // The countdown starts at 0, so the first frame with elapsed time syncs; later changes can take
  // about 0.7 seconds to reach the pet.
  timerS = kSyncSeconds;
  const Controll* c = leader.get<Controll>();
  if (!c) return;
  if (GameObject* shield = shieldEffect.get()) shield->setActive(c->iShield > 0);
  bonusSpeed = c->iSpeed > 0 ? kBoostedSpeed : 1;
}

void Minion::follow(GameObject& leader) {
  const float dt = world().time.deltaTime;
  GameObject& self = gameObject();
  self.translate(Vec3(0, 0, speed * 0.5f * dt * bonusSpeed));
  // The boost scales the forward step above but not this pull: at speed 5 and dt 0.02 the step is
  // 0.05, or 0.0875 boosted, and the pull closes 2% of the gap.
  Vec3 p = eng::lerp(self.position(), leader.position(), dt * speed * 0.2f);
  // Pets run ahead of a leader walking into the fence; the fence holds them too.
  if (fieldLimit > 0) {
    p.x = glm::clamp(p.x, -fieldLimit, fieldLimit);
    p.z = glm::clamp(p.z, -fieldLimit, fieldLimit);
  }
  self.setPosition(p);
  self.setRotation(leader.rotation());
}

void Minion::growUp() {
  if (timer < kGrownUpSeconds) timer += world().time.deltaTime;
  if (timer >= kGrownUpSeconds && !tagged) {
    gameObject().setTag(kMinionTag);
    tagged = true;
  }
}

void Minion::vanishWithoutLeader() {
  timer += world().time.deltaTime;
  // The age counter is reused here: a pet already 1 second old vanishes in its first frame without
  // a leader, one aged 0.4 waits another 0.6.
  if (timer < kGrownUpSeconds) return;
  if (GameObject* system = world().find(Umbrix::kMainSystemObject).get()) {
    system->send(kSetPos, gameObject().position() + Vec3(0, 0.5f, 0));
    system->send(kClonePart, 1);
  }
  DestroyMinion();
}

void Minion::SetHero(eng::Ref h) {
  Hero = h;
  if (const Controll* c = leaderOf(h)) {
    speed = c->speed;
    fieldLimit = c->fieldLimit;
  }
  if (GameObject* shield = shieldEffect.get()) shield->setActive(false);
  setEnabled(true);
  bonusSpeed = 1;
  GameObject* system = world().find(Umbrix::kMainSystemObject).get();
  const auto* assets = system ? system->get<MatchAssets>() : nullptr;
  if (assets && assets->Effects.size() >= 2) {
    deathEffect = assets->Effects[0];
    respEffect = assets->Effects[1];
  }
}

void Minion::MinionReturn() {
  GameObject* effect = respEffect.get();
  if (!effect) return;
  GameObject& self = gameObject();
  const eng::Ref copy = world().instantiate(respEffect, self.position(), effect->rotation());
  if (GameObject* c = copy.get()) {
    c->setParent(self.ref());
    c->setLocalPosition(Vec3(0));
  }
}

void Minion::minusPet() {
  if (Controll* c = leaderOf(Hero)) c->MinusPet();
}

bool Minion::CheckKill() const {
  // Reads whether the effect is shown, not iShield, so the answer follows the leader only from the
  // next sync; without an effect it is true.
  const GameObject* shield = shieldEffect.get();
  return !shield || !shield->activeSelf();
}

void Minion::DestroyMinion() {
  GameObject& self = gameObject();
  if (GameObject* effect = deathEffect.get())
    world().instantiate(deathEffect, self.position(), effect->rotation());
  // The object is parked and deactivated, not destroyed, and timer and tagged keep their values.
  self.setPosition(kParked);
  self.setActive(false);
}

void Minion::EatFood() {
  if (Controll* c = leaderOf(Hero)) c->SetScore(20);
  eng::World& w = world();
  GameObject* label = w.find(kTextCountPetObject).get();
  if (!label) return;
  const eng::Ref copy =
      w.instantiate(label->ref(), gameObject().position() + Vec3(0, 1.5f, 0), label->rotation());
  if (GameObject* c = copy.get()) c->send(kStartText, "+1");
}

}  // namespace match
