#include "match/farmer.h"

#include "match/controll.h"
#include "match/messages.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "platform/audio.h"
#include "platform/bounds.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/world.h"
#include "sdk/named_objects.h"

namespace match {

namespace {

constexpr eng::Vec3 kBurstOffset{0, 0.5f, 0};

// The wanted heading toward a point, on the field's plane; a zero direction gives the identity.
eng::Quat headingTo(eng::Vec3 from, eng::Vec3 point) {
  eng::Vec3 d = point - from;
  if (glm::length(d) > 0) d = glm::normalize(d);
  const eng::Vec3 flat{d.x, 0, d.z};
  if (glm::length(flat) < 1e-6f) return eng::Quat(1, 0, 0, 0);
  return eng::lookRotation(flat, eng::kUp);
}

void playSound(eng::World& world, const std::string& object) {
  if (eng::GameObject* o = world.find(object).get())
    if (auto* sound = o->get<eng::AudioSource>()) sound->play();
}

void stopSound(eng::World& world, const std::string& object) {
  if (eng::GameObject* o = world.find(object).get())
    if (auto* sound = o->get<eng::AudioSource>()) sound->stop();
}

}  // namespace

void Farmer::onCreate() {
  if (speedRotate == 0) speedRotate = kDefaultSpeedRotate;
  Hero = world().find(kHeroObject);
  timer = -1;
  startPos = gameObject().position();
  setEnabled(false);
}

void Farmer::onVisible() {
  setEnabled(true);
  if (!notTurnAtk) {
    faceHero();
    if (auto* shout = gameObject().get<eng::AudioSource>()) shout->play();
  }
  timer = kSeen;
  noActive = false;
}

void Farmer::onInvisible() {
  if (noActive) return;
  timer = kUnseenSeconds;
  noActive = true;
}

void Farmer::onFrame() {
  eng::GameObject& self = gameObject();
  timer -= world().time.deltaTime;
  // Going home is a jump: it waits until no camera would see the farmer appear there.
  if (timer < 0 && !homeInView()) {
    self.setPosition(startPos);
    setEnabled(false);
  }
  if (eng::GameObject* hero = Hero.get()) LookAtXZ(hero->position(), speedRotate);
  self.translate({0, 0, kWalkSpeed * world().time.deltaTime}, eng::Space::Self);
}

bool Farmer::homeInView() const {
  const eng::GameObject& self = gameObject();
  const auto* body = self.getInChildren<eng::Renderer>();
  eng::Bounds home = body ? body->worldBounds() : eng::Bounds{self.position(), eng::Vec3(0.5f)};
  home.center += startPos - self.position();
  return world().inAnyCameraView(home);
}

void Farmer::LookAtXZ(eng::Vec3 point, float speed) {
  eng::GameObject& self = gameObject();
  self.rotateTowards(headingTo(self.position(), point), world().time.deltaTime * speed * 10);
}

void Farmer::faceHero() {
  eng::GameObject& self = gameObject();
  if (eng::GameObject* hero = Hero.get()) self.setRotation(headingTo(self.position(), hero->position()));
}

namespace {

// Farmers take nothing before the player's first tap, nor from the player's crowd just after it.
bool spared(const eng::GameObject& o) {
  const Controll* leader = o.get<Controll>();
  if (const Minion* pet = o.get<Minion>(); pet && pet->Hero) leader = pet->Hero->get<Controll>();
  return leader && (leader->crowdSafe() || leader->fieldWaiting());
}

}  // namespace

void Farmer::onContact(const eng::Contact& contact) {
  eng::GameObject* other = contact.other.get();
  if (!other || spared(*other)) return;
  if (other->compareTag(kMinionTag))
    catchPet(*other);
  else if (other->compareTag(kMainMinionTag))
    destroyLeader(*other, contact);
}

void Farmer::burstAt(eng::Vec3 position) {
  if (eng::GameObject* main = world().find(Umbrix::kMainSystemObject).get()) {
    main->send(kSetPos, position + kBurstOffset);
    main->send(kClonePart, 1);
  }
}

// The pet's shield does not protect it from a farmer.
void Farmer::catchPet(eng::GameObject& pet) {
  burstAt(pet.position());
  if (Minion* m = pet.get<Minion>()) {
    m->minusPet();
    m->DestroyMinion();
  }
}

// Any leader is destroyed, whatever its crowd or its shield.
void Farmer::destroyLeader(eng::GameObject& leader, const eng::Contact& contact) {
  burstAt(leader.position());
  // It leaves play at once: a second farmer or leader touching it in this frame must not end
  // the match again.
  leader.setTag(kUntaggedTag);
  if (contact.collider && contact.collider->gameObject().name() == kHeroObject)
    if (eng::GameObject* main = world().find(Umbrix::kMainSystemObject).get()) main->send(kGameFinished);
  if (leader.name() == kHeroObject) {
    playSound(world(), kDefeatSound);
    stopSound(world(), kMusicSound);
    stopSound(world(), kEndLevelObject);
  }
  world().destroy(leader.ref());
}

}  // namespace match
