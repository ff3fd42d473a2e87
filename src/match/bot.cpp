/*
 * Switches a bot between near and far play by its distance to the hero. onStart finds the hero and
 * makes the arrow; onFrame then measures the distance once the start delay has passed.
 */
#include "match/bot.h"

#include "match/controll.h"
#include "match/messages.h"
#include "match/named_objects.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace match {

void Bot::onStart() {
  Hero = world().find(kHeroObject);
  // The random offset spreads the bots' first checks over about 0.87 to 3.04 seconds after their
  // start.
  timer = world().random.range(-0.74f, 1.43f);
  createArrow();
}

void Bot::createArrow() {
  eng::GameObject* tpl = Arrow.get();
  if (!tpl) return;
  const eng::Ref holder = world().instantiate(Arrow, gameObject().position(), tpl->rotation());
  // The arrows belong to the match HUD above this layer: they learn their bot by message.
  for (const eng::Ref& child : holder->children())
    if (eng::GameObject* c = child.get()) c->send(kSetBot, ref());
}

void Bot::onFrame() {
  eng::GameObject* hero = Hero.get();
  if (!hero) return;
  timer += world().time.deltaTime;
  if (timer <= kStartDelay) return;
  const float d = glm::distance(gameObject().position(), hero->position());
  if (d > kFarDistance) goFar();
  if (d < kNearDistance && !activ) goNear();
}

void Bot::goFar() {
  // Runs every frame while the bot is far, so the flag limits hiding and untagging to the moment
  // it leaves near play.
  if (activ) {
    mmMain = world().find(crowdObject(gameObject().name()));
    if (eng::GameObject* container = mmMain.get())
      for (const eng::Ref& pet : std::vector<eng::Ref>(container->children()))
        if (eng::GameObject* p = pet.get()) p->setActive(false);
    gameObject().setTag(kUntaggedTag);
  }
  activ = false;
}

void Bot::goNear() {
  gameObject().setTag(kMainMinionTag);
  // The pets aren't switched on here; the leader is asked to bring them back.
  if (Controll* leader = gameObject().get<Controll>()) {
    leader->countPetTemp = 0;
    leader->CreateMinionUpd = true;
  }
  activ = true;
}

}  // namespace match
