/*
 * Picks the picture from the global volume each frame; zero counts as off.
 */
#include "menu/sound_icon.h"

#include "platform/world.h"

namespace menu {

void SoundIcon::onFrame() {
  if (auto* picture = gameObject().get<eng::SpriteRenderer>())
    picture->sprite = world().audio.volume > 0 ? on : off;
}

}  // namespace menu
