#include "platform/render/particle_sim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace render {

namespace {

// A well-mixed 32-bit hash, so each particle of each play gets its own fixed direction.
uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

float unit(uint32_t h) { return float(h >> 8) / float(1 << 24); }

// Mostly upward directions, like a little fountain.
eng::Vec3 direction(uint32_t seed, int i) {
  const uint32_t h = mix(seed ^ mix(uint32_t(i) * 0x9e3779b9U));
  const float z = unit(mix(h + 1)) * 2 - 1;
  const float a = unit(mix(h + 2)) * 6.28318530718f;
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return glm::normalize(eng::Vec3(r * std::cos(a), std::abs(z) + 0.6f, r * std::sin(a)));
}

}  // namespace

void burstParticles(const eng::ParticleBurst& burst, eng::Vec3 origin, float now,
                    std::vector<Particle>& out) {
  if (burst.startedAt < 0 || burst.lifetime <= 0) return;
  const float t = now - burst.startedAt;
  if (t < 0 || t >= burst.lifetime) return;
  const float u = t / burst.lifetime;
  uint32_t seed;
  std::memcpy(&seed, &burst.startedAt, sizeof seed);  // a new play throws a new pattern
  const eng::Color color = glm::mix(burst.color, burst.colorEnd, u);
  for (int i = 0; i < burst.count; ++i) {
    const uint32_t h = mix(seed + uint32_t(i) * 0x632be5abU);
    const float speed = burst.speed * (0.55f + 0.45f * unit(h));
    const eng::Vec3 v = direction(seed, i) * speed;
    const eng::Vec3 p = origin + v * t + eng::Vec3(0, -0.5f * burst.gravity * t * t, 0);
    out.push_back({p, color, burst.size * (1 - 0.5f * u)});
  }
}

}  // namespace render
