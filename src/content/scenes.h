#pragma once
#include "platform/world.h"

namespace content {

// Registers every scene of the game with the world.
void registerScenes(eng::World& world);
// The scene the game starts in.
const char* firstScene();

}  // namespace content
