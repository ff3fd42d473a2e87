#include "content/scenes.h"

#include "content/showcase_scene.h"

namespace content {

void registerScenes(eng::World& world) { world.addScene("showcase", {content::buildShowcase, {}}); }

const char* firstScene() { return "game"; }

}  // namespace content
