#include "match/on_food.h"

#include "match/controll.h"
#include "match/minion.h"
#include "match/pickup_effects.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace match {

namespace {
constexpr eng::Vec3 kLabelOffset{0, 1.5f, 0};
}

void OnFood::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.compareTag("Minion")) {
    Minion* pet = o.get<Minion>();
    eng::GameObject* leader = pet ? pet->Hero.get() : nullptr;
    if (!leader || !leader->get<Controll>()) return;  // a pet whose leader is gone eats nothing
    pet->EatFood();
    eaten();
  } else if (o.compareTag("MainMinion")) {
    Controll* leader = o.get<Controll>();
    if (!leader) return;
    leader->SetScore(20);
    eaten();
  }
}

void OnFood::eaten() {
  world().destroy(ref());
  ShowFloatingText(world(), gameObject().position() + kLabelOffset, "+1");
  PlayEatingSound(world());
}

}  // namespace match
