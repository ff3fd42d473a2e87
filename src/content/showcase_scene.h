#pragma once
#include "platform/world.h"

namespace content {

// "showcase": what the renderer draws, in one view: models with material slots, a crowd of
// 500 instanced pets, Chinese and Latin texts, sprites with fills, a slider, a particle
// burst, the on-screen joystick, a camera and a light.
void buildShowcase(eng::World& world);

}  // namespace content
