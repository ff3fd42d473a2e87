#include "match/on_food.h"

#include "match/controll.h"
#include "match/messages.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace match {

namespace {

constexpr eng::Vec3 kLabelOffset{0, 1.5f, 0};

void showLabel(eng::World& world, eng::Vec3 at) {
  const eng::Ref label = world.find(kTextCountPetObject);
  eng::GameObject* tpl = label.get();
  if (!tpl) return;
  if (eng::GameObject* copy = world.instantiate(label, at, tpl->rotation()).get())
    copy->send(kStartText, "+1");
}

// The eating sound sits on the main camera, so it plays whoever eats, bots included.
void playEatingSound(eng::World& world) {
  if (eng::Camera* camera = world.mainCamera())
    if (auto* sound = camera->gameObject().get<eng::AudioSource>()) sound->play();
}

}  // namespace

// Several bodies can enter in the same physics step; the first one eats, the rest find nothing.
void leavePlay(eng::GameObject& pickup) {
  for (eng::Collider* c : pickup.getAll<eng::Collider>()) c->setEnabled(false);
}

void OnFood::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.compareTag(kMinionTag)) {
    Minion* pet = o.get<Minion>();
    eng::GameObject* leader = pet ? pet->Hero.get() : nullptr;
    const Controll* owner = leader ? leader->get<Controll>() : nullptr;
    if (!owner || owner->fieldWaiting()) return;  // a pet whose leader is gone eats nothing
    pet->EatFood();
    eaten();
  } else if (o.compareTag(kMainMinionTag)) {
    Controll* leader = o.get<Controll>();
    if (!leader || leader->fieldWaiting()) return;  // nothing grows before the first tap
    leader->SetScore(20);
    eaten();
  }
}

void OnFood::eaten() {
  leavePlay(gameObject());
  world().destroy(ref());
  showLabel(world(), gameObject().position() + kLabelOffset);
  playEatingSound(world());
}

}  // namespace match
