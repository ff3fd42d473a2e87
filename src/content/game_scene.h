#pragma once
#include "platform/world.h"

namespace content {

// Fills the world with the match scene "game".
void buildGameScene(eng::World& w);

}  // namespace content
