#pragma once
// A one-pixel white picture: tinted by a sprite's colour it draws a plain rectangle.
#include "platform/mesh.h"

namespace sdk {

const eng::SpriteRef& whiteSprite();

}  // namespace sdk
