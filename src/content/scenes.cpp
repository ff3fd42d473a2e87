#include "content/scenes.h"

#include "content/menu_scene.h"
#include "content/opening_scenes.h"

namespace content {

void registerScenes(eng::World& w) {
  w.addScene("menu", {buildMenuScene, prepareSharedAssets});
  w.addScene(kOpeningScene, {buildOpeningScene, prepareSharedAssets});
  w.addScene(kStartupScene, {buildStartupScene, {}});
}

const char* firstScene() { return "game"; }

}  // namespace content
