// The leader's crowd: its pet template, the pool made at set-up, pets coming back, awards and losses.
#include <string>

#include "match/controll.h"
#include "match/go_away_coordinate999.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "platform/audio.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace match {

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

namespace {

constexpr int kPlayerPetLayer = 9;  // a project layer; the scene decides what it collides with
constexpr int kAnimatedPets = 14;   // only the first pool pets animate, to keep many crowds cheap
constexpr float kNewPetEffectSeconds = 0.75f;
constexpr int kAwardPoints = 50;  // every award is worth this, whatever the caller passes
constexpr int kPointsPerPet = 100;

void enableAnimation(const Ref& part) {
  if (GameObject* o = part.get())
    if (auto* a = o->get<eng::Animation>()) a->setEnabled(true);
}

void setMaterials(const Ref& part, std::vector<eng::MaterialRef> materials) {
  if (GameObject* o = part.get())
    if (auto* r = o->get<eng::MeshRenderer>()) r->materials = std::move(materials);
}

}  // namespace

void Controll::CreateStartedMinion() {
  eng::World& w = world();
  GameObject& self = gameObject();
  GameObject* generic = minionPrabaf.get();
  if (!generic) return;
  const Ref copy = w.instantiate(minionPrabaf, self.position(), generic->rotation());
  GameObject& pet = *copy;
  pet.translate(Vec3(0, float(w.random.range(50, 2000)), 0), eng::Space::World);
  if (GameObject* skin = skinnn.get())
    for (const Ref& child : skin->children()) {
      if (child->name() != kSkinMeshObject) continue;
      auto* look = child->get<eng::SkinnedMeshRenderer>();
      auto* minion = pet.get<Minion>();
      if (!look || !minion || look->materials.size() < 3) continue;
      setMaterials(minion->body, {look->materials[0], look->materials[2]});
      setMaterials(minion->backpack, {look->materials[1]});
    }
  if (!bot) pet.layer = kPlayerPetLayer;
  if (auto* body = pet.get<eng::Rigidbody>()) body->mass = 0.1f;
  // Only a template for the pool: a live pet without a leader would burst a second later.
  pet.setActive(false);
  minionLoad = copy;
}

Ref Controll::poolContainer() {
  eng::World& w = world();
  const std::string name = crowdObject(gameObject().name());
  Ref container = w.find(name);
  if (!container) container = w.create(name);
  return container;
}

void Controll::CreateMinionMassive(int i) {
  eng::World& w = world();
  GameObject& self = gameObject();
  const Ref copy = w.instantiate(minionLoad, self.position(), self.rotation());
  GameObject* pet = copy.get();
  if (!pet) return;
  auto* minion = pet->get<Minion>();
  if (minion) minion->SetHero(self.ref());
  pet->setName(petObject(self.name()));
  if (minion && i <= kAnimatedPets) {
    enableAnimation(minion->body);
    enableAnimation(minion->backpack);
  }
  pet->setParent(poolContainer());
  placeNewPetEffect(*pet);
  pet->setPosition(Vec3(float(w.random.range(4444, 9999)), 0, float(w.random.range(4444, 9999))));
  allMinions.push_back(copy);
  pet->setActive(false);
}

void Controll::placeNewPetEffect(GameObject& pet) {
  GameObject* effect = newPetEffect.get();
  if (!effect) return;
  effect->setPosition(pet.position());
  effect->setParent(pet.ref());
  if (auto* park = effect->get<GoAwayCoordinate999>()) park->GoActive(kNewPetEffectSeconds);
}

void Controll::CreateMinion() {
  // A pool can only be empty on a leader that skipped its set-up; there is nothing to show.
  if (allMinions.empty()) return;
  const int last = int(allMinions.size()) - 1;
  if (numMinion > last || numMinion < 0) numMinion = 0;
  GameObject* pet = allMinions[size_t(numMinion)].get();
  if (pet && !pet->activeSelf()) {
    pet->setPosition(gameObject().position());
    pet->setActive(true);
    if (auto* minion = pet->get<Minion>()) minion->MinionReturn();
    placeNewPetEffect(*pet);
  }
  numMinion = numMinion + 1 > last ? 0 : numMinion + 1;
}

void Controll::StartCreateMinion() {
  countPetTemp = 0;
  CreateMinionUpd = true;
}

void Controll::SetScore(int) {
  if (gameObject().name() == kHeroObject) cheer();
  score += kAwardPoints;
  scoreAll += kAwardPoints;
  if (score > kPointsPerPet) {
    score -= kPointsPerPet - 1;
    gainPet();
    if (world().random.range(0, 101) < chanceDouble) gainPet();
  }
  refreshCount();
}

void Controll::gainPet() {
  countPet += 1;
  CreateMinion();
}

void Controll::cheer() {
  wohooCount += 1;
  if (wohooCount <= 6) return;
  eng::World& w = world();
  if (GameObject* wohoo = w.find(kCheerSound).get())
    if (auto* source = wohoo->get<eng::AudioSource>()) {
      // Set before playing so the mixer starts the cheer at its new pitch.
      source->pitch = w.random.range(1.0f, 1.221f);
      source->play();
    }
  wohooCount = w.random.range(-7, 1);
}

void Controll::MinusPet() {
  countPet = countPet - 1 < 0 ? 0 : countPet - 1;
  refreshCount();
}

void Controll::GetFood(Ref fd) { world().destroy(fd); }

}  // namespace match
