#include "match/bot_steering.h"

#include <optional>
#include <string>
#include <utility>

#include "match/controll.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace match {

namespace {

constexpr float kFleeReach = 5;
constexpr float kAvoidReach = 100;
constexpr float kProbeTurn = 45;

// E's forward axis turned about the vertical by the angle.
eng::Vec3 turned(const eng::GameObject& bot, float degrees) {
  return glm::angleAxis(glm::radians(degrees), eng::kUp) * bot.forward();
}

// Pets, tagged or not, are no obstacle: the probes see through them (a bot would otherwise
// swerve round its own young crowd).
std::optional<eng::RaycastHit> probe(eng::World& world, const eng::GameObject& bot, float degrees,
                                     float reach) {
  for (eng::RaycastHit& hit : world.physics().raycastAll(bot.position(), turned(bot, degrees), reach)) {
    const eng::GameObject* o = hit.object.get();
    if (!o || !o->get<Minion>()) return std::move(hit);
  }
  return std::nullopt;
}

bool isObstacle(const eng::RaycastHit& hit) {
  const eng::GameObject* o = hit.object.get();
  return o && !o->compareTag(kMainMinionTag) && !o->compareTag(kFoodTag);
}

void taunt(Controll& bot) {
  eng::World& world = bot.world();
  if (bot.voiceTimer >= 0) return;
  const int k = world.random.range(1, kBotTauntSounds + 1);
  if (eng::GameObject* voice = world.find(voiceObject(k)).get())
    if (auto* sound = voice->get<eng::AudioSource>()) sound->play();
  bot.voiceTimer = kBotTauntPause;
}

// Flee and chase points are world points, as the bots have always steered.
void closeContact(Controll& bot, const eng::GameObject& hero) {
  taunt(bot);
  const Controll* player = bot.player();
  const eng::Vec3 own = bot.gameObject().position();
  if (player && bot.countPet < player->countPet)
    bot.target = kFleeReach * (own - hero.position());
  else
    bot.target = hero.position();
  bot.gradkaCount = 0;
}

void roam(Controll& bot, float d) {
  eng::World& world = bot.world();
  if (d > kBotFarDistance && !bot.fieldWaiting()) bot.BotCountSetting();
  if (bot.gradkaCount == 0) {
    const int k = world.random.range(0, kGardenBeds);
    if (eng::GameObject* bed = world.find(emptyBedObject(k)).get()) bot.target = bed->position();
  }
  bot.gradkaCount = (bot.gradkaCount + 1) % kBotBedTicks;
}

// Both sides blocked: lean toward the nearer obstacle and look further round, up to a U-turn.
float turnWhenBlocked(eng::World& world, const eng::GameObject& self, float c, float d1, float d2) {
  const float s = d1 <= d2 ? c : -c;
  for (int k = 2; k <= 4; ++k)
    if (!probe(world, self, float(k) * s, kBotProbeAhead)) return float(k) * s;
  return s;
}

void avoidObstacles(Controll& bot) {
  eng::World& world = bot.world();
  const eng::GameObject& self = bot.gameObject();
  const auto ahead = probe(world, self, 0, kBotProbeAhead);
  if (!ahead || !isObstacle(*ahead)) return;
  const float c = world.random.range(0, 2) == 0 ? kProbeTurn : -kProbeTurn;
  const auto first = probe(world, self, c, kBotProbeSide);
  const auto second = probe(world, self, -c, kBotProbeSide);
  float turn;
  if (!first)
    turn = c;
  else if (!second)
    turn = -c;
  else
    turn = turnWhenBlocked(world, self, c, first->distance, second->distance);
  bot.target = kAvoidReach * turned(self, turn);
}

void decisionTick(Controll& bot) {
  eng::World& world = bot.world();
  bot.timer2 = world.random.range(-0.3f, 0.11f);
  const eng::GameObject* hero = bot.Hero.get();
  const float d = hero ? glm::distance(bot.gameObject().position(), hero->position()) : 0;
  // A player still waiting for its first tap is no one to chase or flee: bots don't gather
  // round it to knock it out the moment it starts.
  const Controll* player = bot.player();
  if (hero && d < kBotCloseContact && (!player || player->inEncounters()))
    closeContact(bot, *hero);
  else
    roam(bot, d);
  avoidObstacles(bot);
}

// The player's crowd just after its first tap: a bot near it heads straight away, every frame,
// so no crowd is left touching it when its safety ends.
bool keepOff(Controll& bot) {
  const Controll* player = bot.player();
  if (!player || player->tapSafety <= 0) return false;
  const eng::GameObject* hero = bot.Hero.get();
  const eng::Vec3 own = bot.gameObject().position();
  const eng::Vec3 away = own - hero->position();
  if (glm::length(away) >= kBotKeepOff) return false;
  bot.target = own + kFleeReach * away;
  return true;
}

}  // namespace

void botDecisionStep(Controll& bot) {
  const float dt = bot.world().time.deltaTime;
  bot.voiceTimer -= dt;
  bot.timer2 += dt;
  if (keepOff(bot)) return;
  if (bot.timer2 > kBotTickAfter) decisionTick(bot);
}

}  // namespace match
