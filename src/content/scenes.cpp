/*
 * Registers the game's scenes by name, each with its builder and the asset steps it needs, and
 * names the one to start with.
 */
#include "content/scenes.h"

#include "content/game_scene.h"
#include "content/label_boxes.h"
#include "content/menu_scene.h"
#include "content/opening_scenes.h"
#include "content/showcase_scene.h"
#include "sdk/samples/example_scenes.h"

namespace content {

namespace {

// A scene's builder, then the boxes of the labels on its panels.
std::function<void(eng::World&)> boxed(void (*build)(eng::World&)) {
  // Boxing comes second because it needs the labels and panels the builder creates.
  return [build](eng::World& w) {
    build(w);
    boxLabelsInPanels(w);
  };
}

}  // namespace

void registerScenes(eng::World& world) {
  sdk::registerExampleScenes(world);
  world.addScene("showcase", {content::buildShowcase, {}});
  world.addScene("menu", {boxed(buildMenuScene), sharedAssetSteps()});
  world.addScene(kOpeningScene, {boxed(buildOpeningScene), sharedAssetSteps()});
  // No asset steps here, so the progress bar's own scene does not wait for them.
  world.addScene(kStartupScene, {buildStartupScene, {}});
  world.addScene("game", {boxed(buildGameScene), sharedAssetSteps()});
}

const char* firstScene() { return kStartupScene; }

}  // namespace content
