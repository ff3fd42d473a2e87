/*
 * Mirrors a row of interface items for right-to-left reading by negating local x and swapping side
 * alignments. A second call would undo the first, so call it once, after the row is placed.
 */
#include "content/reading_order.h"

#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/game_object.h"

namespace content {

bool readsRightToLeft(eng::World& w) { return w.device().systemLanguage() == "Arabic"; }

void inReadingOrder(eng::World& w, std::initializer_list<eng::GameObject*> row) {
  if (!readsRightToLeft(w)) return;
  for (eng::GameObject* o : row) {
    eng::Vec3 at = o->localPosition();
    at.x = -at.x;
    o->setLocalPosition(at);
    // Centred labels look the same either way and stay untouched.
    if (auto* label = o->get<eng::TextLabel>(); label && label->align != eng::TextAlign::Center)
      label->align = label->align == eng::TextAlign::Left ? eng::TextAlign::Right : eng::TextAlign::Left;
  }
}

}  // namespace content
