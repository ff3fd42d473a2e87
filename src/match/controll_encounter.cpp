// Encounters: a leader takes the unshielded enemy pets it touches and knocks out a smaller
// unshielded leader. Pets never react to contacts themselves.
#include <string>

#include "match/controll.h"
#include "match/go_away_coordinate999.h"
#include "match/minion.h"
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
  if (other->compareTag("Minion"))
    takePet(*other);
  else if (other->compareTag("MainMinion"))
    knockOut(*other, contact);
}

void Controll::showKillEffect(Vec3 at) {
  GameObject* effect = killEffect.get();
  if (!effect) return;
  effect->setPosition(at + Vec3(0, 0.5f, 0));
  if (auto* park = effect->get<GoAwayCoordinate999>()) park->GoActive(kKillEffectSeconds);
}

bool Controll::takePet(GameObject& other) {
  auto* pet = other.get<Minion>();
  if (!pet || !pet->CheckKill()) return false;
  GameObject* owner = pet->Hero.get();
  if (!owner || owner == &gameObject()) return false;
  showKillEffect(other.position());
  pet->DestroyMinion();
  if (auto* enemy = owner->get<Controll>()) enemy->MinusPet();
  SetScore(20);
  return true;
}

bool Controll::knockOut(GameObject& other, const eng::Contact& contact) {
  auto* enemy = other.get<Controll>();
  if (!enemy || countPet <= enemy->countPet || enemy->iShield >= 0) return false;
  eng::World& w = world();
  if (!bot)
    if (auto* own = gameObject().get<eng::AudioSource>()) own->play();
  showKillEffect(other.position());
  // The loser leaves the encounters at once: it stays in the world until the end of the frame,
  // and a second winner in the same frame must not knock it out (and end the match) again.
  other.setTag("Untagged");
  const bool playerLost = contact.collider && contact.collider->gameObject().name() == "Hero";
  if (playerLost)
    if (GameObject* system = MainSystem.get()) system->send("GameFinished");
  w.destroy(other.ref());
  const int n = 5 * progress::skillLevel(w.settings(), 4) + 5;
  showLabel(gameObject().position() + Vec3(0, 1.5f, 0), "+" + std::to_string(n));
  for (int i = 0; i < n; ++i) SetScore(20);
  if (other.name() == "Hero") {
    playSound(w, "ouch", true);
    playSound(w, "DefeatSound", true);
    playSound(w, "Music", false);
    playSound(w, "EndLevel", false);
  }
  return true;
}

void Controll::showLabel(Vec3 at, const std::string& label) {
  eng::World& w = world();
  GameObject* templ = w.find("textCountPet").get();
  if (!templ) return;
  const eng::Ref copy = w.instantiate(templ->ref(), at, templ->rotation());
  if (GameObject* c = copy.get()) c->send("startText", label);
}

}  // namespace match
