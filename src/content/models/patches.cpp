// Flat ground decoration laid just above the grass: a random turn and size make each one differ.
#include <cmath>
#include <vector>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec2;

namespace {

// A blob outline: a circle whose radius wobbles, the same every time.
std::vector<Vec2> blob(float radius, int points, float wobble) {
  std::vector<Vec2> out;
  for (int i = 0; i < points; ++i) {
    const float a = 6.2831853f * float(i) / float(points);
    const float r = radius * (1 + wobble * std::sin(3.0f * a + 1.3f) * std::cos(2.0f * a));
    out.push_back(r * Vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

// Outlines are drawn in x-y; the turn lays them flat on the ground, 0.02 thick.
void flat(MeshBuilder& b, float y, const std::vector<Vec2>& outline, eng::Color color) {
  prism(b, place({0, y, 0}, {1, 1, 0.02f}, {90, 0, 0}), outline, color);
}

}  // namespace

eng::MeshRef dirtPatch() {
  return cachedMesh("dirtPatch", [](MeshBuilder& b) {
    flat(b, 0.01f, blob(1.0f, 14, 0.2f), colours::kSoil);
    flat(b, 0.02f, blob(0.45f, 10, 0.25f), colours::kSoilDark);
  });
}

eng::MeshRef grassPatch() {
  return cachedMesh("grassPatch", [](MeshBuilder& b) {
    flat(b, 0.01f, blob(1.0f, 14, 0.25f), colours::kGrassDark);
    flat(b, 0.02f, blob(0.5f, 10, 0.3f), colours::kLeafLight);
  });
}

}  // namespace content::models
