/*
 * Builds a 1 x 1 opaque white image on the first call; later calls return the same sprite.
 */
#include "sdk/white_sprite.h"

namespace sdk {

const eng::SpriteRef& whiteSprite() {
  static const eng::SpriteRef sprite = [] {
    auto image = std::make_shared<eng::Image>();
    image->name = "white";
    image->width = image->height = 1;
    image->rgba = {255, 255, 255, 255};
    return eng::SpriteRef(image);
  }();
  return sprite;
}

}  // namespace sdk
