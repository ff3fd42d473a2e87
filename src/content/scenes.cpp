#include "content/scenes.h"

#include "content/game_scene.h"

namespace content {

void registerScenes(eng::World& world) { world.addScene("game", {buildGameScene, {}}); }

const char* firstScene() { return "game"; }

}  // namespace content
