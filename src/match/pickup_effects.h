#pragma once
// What pickups show and play when they are taken.
#include <string>

#include "platform/math.h"

namespace eng {
class World;
}

namespace match {

// A copy of the floating label "textCountPet" at the point, started with the text.
void ShowFloatingText(eng::World& world, eng::Vec3 at, const std::string& text);
// The eating sound: the audio source on the main camera, if there is one.
void PlayEatingSound(eng::World& world);

}  // namespace match
