#include "match_flow/text_count_pet.h"

#include "match/messages.h"
#include "platform/drawables.h"
#include "platform/message.h"
#include "platform/world.h"

namespace match_flow {

ENG_MESSAGE(textCountPet, startText, match::kStartText);

void textCountPet::startText(std::string text) {
  if (auto* label = gameObject().get<eng::TextLabel>()) label->text = std::move(text);
  textGo = true;
  timer = kLifetime;
}

void textCountPet::onFrame() {
  if (!textGo) return;
  timer -= world().time.deltaTime;
  if (timer < 0) {
    world().destroy(ref());
    return;
  }
  // It rises as it fades, up and away from the counter badge it starts under.
  gameObject().translate(eng::Vec3(0, kRiseSpeed * world().time.deltaTime, 0), eng::Space::World);
  if (timer < 1)
    if (auto* label = gameObject().get<eng::TextLabel>()) label->color = eng::Color(1, 0.7f, 0, timer);
}

}  // namespace match_flow
