#include "content/scenes.h"

namespace content {

void registerScenes(eng::World&) {}

const char* firstScene() { return "game"; }

}  // namespace content
