#include "content/scenes.h"

#include "content/showcase_scene.h"
#include "sdk/samples/example_scenes.h"

namespace content {

void registerScenes(eng::World& world) {
  sdk::registerExampleScenes(world);
  world.addScene("showcase", {content::buildShowcase, {}});
}

const char* firstScene() { return "game"; }

}  // namespace content
