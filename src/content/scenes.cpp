#include "content/scenes.h"

#include "content/game_scene.h"
#include "sdk/samples/example_scenes.h"

namespace content {

void registerScenes(eng::World& world) {
  sdk::registerExampleScenes(world);
  world.addScene("game", {buildGameScene, {}});
}

const char* firstScene() { return "game"; }

}  // namespace content
