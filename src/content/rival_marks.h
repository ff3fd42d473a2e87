#pragma once
// The colour-safe setting's look: crowd colours that stay apart under protanopia, deuteranopia
// and tritanopia, and a symbol per leader, given to the leaders of a match when it is on.
#include <array>

#include "platform/math.h"
#include "platform/world.h"

namespace content {

// One colour per leader, the player's first. Chosen by search so that every two stay at least
// 20 apart (CIEDE2000) under each of the three simulated colour-vision deficiencies.
const std::array<eng::Color, 10>& colourSafePalette();

bool colourSafeOn(eng::World& w);  // the setting in the store

// Leader i (0 the player) of a match in the colour-safe mode: its mark, its colour.
void markRival(eng::GameObject& leader, int i);

}  // namespace content
