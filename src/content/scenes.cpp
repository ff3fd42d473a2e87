#include "content/scenes.h"

#include "content/game_scene.h"
#include "content/menu_scene.h"
#include "content/opening_scenes.h"
#include "content/showcase_scene.h"
#include "sdk/samples/example_scenes.h"

namespace content {

void registerScenes(eng::World& world) {
  sdk::registerExampleScenes(world);
  world.addScene("showcase", {content::buildShowcase, {}});
  world.addScene("menu", {buildMenuScene, sharedAssetSteps()});
  world.addScene(kOpeningScene, {buildOpeningScene, sharedAssetSteps()});
  world.addScene(kStartupScene, {buildStartupScene, {}});
  world.addScene("game", {buildGameScene, sharedAssetSteps()});
}

const char* firstScene() { return kStartupScene; }

}  // namespace content
