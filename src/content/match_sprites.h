#pragma once
// Flat pictures of the match interface, drawn once by code and shared. White parts take the
// sprite colour, so one picture serves every tint.
#include "platform/mesh.h"

namespace content {

eng::SpriteRef discSprite();        // a filled circle
eng::SpriteRef boxSprite();         // a rounded rectangle
eng::SpriteRef arrowSprite();       // a triangle pointing up
eng::SpriteRef speedIconSprite();   // a lightning bolt on a disc: the speed-boost icon
eng::SpriteRef shieldIconSprite();  // a shield on a disc

}  // namespace content
