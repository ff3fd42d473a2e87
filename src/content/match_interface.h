#pragma once
// The match interface of the "game" scene: the match controller on "_MainSystem" with its panel
// templates and asset lists, the clock, the tutorial, the notice, the boost spawn points, the
// leaderboard with its crown, the bots' arrows and the following camera. Build it after the
// leaders and the camera exist.
#include "platform/world.h"

namespace content {

void buildMatchInterface(eng::World& world);

}  // namespace content
