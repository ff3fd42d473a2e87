/*
 * Each helper quietly does nothing when its scene object is missing: the label template for the
 * text, the main camera with an audio source for the sound.
 */
#include "match/pickup_effects.h"

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/world.h"

namespace match {

void ShowFloatingText(eng::World& world, eng::Vec3 at, const std::string& text) {
  const eng::Ref label = world.find("textCountPet");
  eng::GameObject* tpl = label.get();
  if (!tpl) return;
  const eng::Ref copy = world.instantiate(label, at, tpl->rotation());
  // Sent to the copy, so the template keeps its own text.
  if (eng::GameObject* c = copy.get()) c->send("startText", text);
}

void PlayEatingSound(eng::World& world) {
  if (eng::Camera* camera = world.mainCamera())
    if (auto* sound = camera->gameObject().get<eng::AudioSource>()) sound->play();
}

}  // namespace match
