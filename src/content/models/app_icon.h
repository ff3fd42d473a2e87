#pragma once
// The game's icon for a phone's home screen: a white paw on a disc of grass, on a full-bleed
// field so launchers may cut it to any shape.
#include "platform/mesh.h"

namespace content::models {

eng::SpriteRef appIcon(int size);  // size x size, opaque

}  // namespace content::models
