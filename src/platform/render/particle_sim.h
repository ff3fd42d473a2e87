#pragma once
// Particles of a burst, computed from its start time alone: nothing is simulated step by
// step, so a paused game shows a frozen burst and a redraw shows the same picture.
#include <vector>

#include "platform/drawables.h"

namespace render {

struct Particle {
  eng::Vec3 position{0};
  eng::Color color{1};
  float size = 0;
};

// Appends the live particles of the burst at game time `now`, thrown from `origin`.
// Nothing before the burst plays or once its lifetime is over.
void burstParticles(const eng::ParticleBurst& burst, eng::Vec3 origin, float now, std::vector<Particle>& out);

}  // namespace render
