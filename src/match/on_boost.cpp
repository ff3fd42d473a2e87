/*
 * Turns a touch by a tagged pet or leader into a boost for that leader's Controll. The trigger
 * handler finds the leader, one of two branches sets the timers or gives the awards, and both
 * finish in the same clean-up. If no Controll is found, the pickup stays in play; an unknown boost
 * name still uses it up.
 */
#include "match/on_boost.h"

#include "match/boost_kinds.h"
#include "match/controll.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "match/on_food.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace match {

namespace {

constexpr float kOutOfField = 999;

void awards(Controll& leader, int n) {
  for (int i = 0; i < n; ++i) leader.SetScore(20);
}

Controll* leaderOfPet(eng::GameObject& pet) {
  const Minion* m = pet.get<Minion>();
  eng::GameObject* leader = m ? m->Hero.get() : nullptr;
  return leader ? leader->get<Controll>() : nullptr;
}

}  // namespace

void OnBoost::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.compareTag(kMinionTag)) {
    if (Controll* leader = leaderOfPet(o)) takenThroughPet(*leader);
  } else if (o.compareTag(kMainMinionTag)) {
    if (Controll* leader = o.get<Controll>()) takenByLeader(*leader);
  }
}

// Through a pet the two timers exclude each other; through the leader they run side by side.
void OnBoost::takenThroughPet(Controll& leader) {
  if (nameBoost == kSpeedUpBoost) {
    // With 6 seconds of shield left, a speed boost sets the shield to -1 and speed to 10; pets
    // test for values above 0, so their shield goes at the next sync.
    leader.iShield = -1;
    leader.iSpeed = kBoostSeconds;
  } else if (nameBoost == kShieldBoost) {
    leader.iSpeed = -1;
    leader.iShield = kBoostSeconds;
  } else if (nameBoost == kCrowdBoost) {
    awards(leader, kCrowdAwardsThroughPet);
  }
  end(leader);
}

void OnBoost::takenByLeader(Controll& leader) {
  if (nameBoost == kSpeedUpBoost)
    leader.iSpeed = kBoostSeconds;
  else if (nameBoost == kShieldBoost)
    leader.iShield = kBoostSeconds;
  else if (nameBoost == kCrowdBoost)
    awards(leader, kCrowdAwardsThroughLeader);
  end(leader);
}

void OnBoost::end(const Controll& leader) {
  eng::GameObject& self = gameObject();
  taken = true;
  leavePlay(self);
  // The burst copies the pickup's position, so it has to be created before the move out of the
  // field.
  if (effect.get()) world().instantiate(effect, self.position(), self.rotation());
  self.translate({0, -kOutOfField, 0}, eng::Space::Self);
  world().destroy(ref(), kSoundSeconds);
  if (!leader.bot)
    if (auto* sound = self.get<eng::AudioSource>()) sound->play();
}

}  // namespace match
