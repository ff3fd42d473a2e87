#include "content/scenes.h"

#include "sdk/samples/example_scenes.h"

namespace content {

void registerScenes(eng::World& world) { sdk::registerExampleScenes(world); }

const char* firstScene() { return "game"; }

}  // namespace content
