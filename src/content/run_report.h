#pragma once
// What a finished run leaves to read: printed at the end of a headless run.
#include "platform/world.h"

namespace content {

// One line per leader of the match field, "leader <object> <crowd size> <display name>", or
// "leader <object> out" for a leader that was knocked out. Prints nothing outside a match.
void reportRun(eng::World& world);

}  // namespace content
