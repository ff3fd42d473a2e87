// Boost pickups, coins and markers: bright, thick shapes centred on the origin to hover and spin.
#include <cmath>
#include <string>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec2;
using eng::Vec3;
namespace c = colours;

namespace {

// Two slanted convex halves overlap into the zigzag of a bolt.
void bolt(MeshBuilder& b, const eng::Mat4& m, eng::Color color) {
  // This half runs from y = 0.5 down to 0 and the next from 0.1 down to -0.5, so they share a
  // strip 0.1 high.
  prism(b, m, {{0.05f, 0.5f}, {0.3f, 0.5f}, {0.05f, 0.0f}, {-0.2f, 0.0f}}, color);
  prism(b, m, {{-0.1f, 0.1f}, {0.25f, 0.1f}, {-0.25f, -0.5f}}, color);
}

// Alternates between the two radii, starting with an outer tip straight up. With 0.28, 0.12 and 5
// the first points are (0, 0.28) and about (0.071, 0.097), ten in all.
std::vector<Vec2> star(float outer, float inner, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = 3.14159265f * float(i) / float(points);
    out.push_back((i % 2 ? inner : outer) * Vec2(std::sin(a), std::cos(a)));
  }
  return out;
}

// s shrinks the outline about the origin in x and y only; the thickness comes from the matrix
// given to prism().
std::vector<Vec2> shieldOutline(float s) {
  return {{-0.5f * s, 0.45f * s},  {0, 0.55f * s},  {0.5f * s, 0.45f * s},
          {0.45f * s, -0.05f * s}, {0, -0.55f * s}, {-0.45f * s, -0.05f * s}};
}

}  // namespace

eng::MeshRef speedBoost() {
  return cachedMesh("speedBoost", [](MeshBuilder& b) {
    bolt(b, place({0, 0, 0}, {1.0f, 1.0f, 0.2f}), c::kYellow);
    // Wider than the yellow bolt but thinner, 0.14 against 0.2. The yellow stands 0.03 proud on
    // both faces and the orange shows only as a border.
    bolt(b, place({0, 0, 0}, {1.12f, 1.12f, 0.14f}), c::kOrange);  // rim
  });
}

eng::MeshRef shieldBoost() {
  return cachedMesh("shieldBoost", [](MeshBuilder& b) {
    // Each layer is smaller and thicker than the one before: 0.14, 0.22, 0.28. That shows all
    // three from both sides as it spins and keeps their faces out of one plane.
    prism(b, place({}, {1, 1, 0.14f}), shieldOutline(1.0f), c::kWhite);
    prism(b, place({}, {1, 1, 0.22f}), shieldOutline(0.82f), c::kBlue);
    prism(b, place({0, 0.02f, 0}, {1, 1, 0.28f}), star(0.28f, 0.12f, 5), c::kGold);
  });
}

eng::MeshRef crowdBoost() {
  return cachedMesh("crowdBoost", [](MeshBuilder& b) {
    // Narrows to 0.48 across at y = 0.25, where the ball 0.5 across closes it as a dome.
    frustum(b, place({0, -0.05f, 0}, {0.8f, 0.6f, 0.8f}), 10, 0.6f, c::kGold);  // mouth flares out
    ball(b, place({0, 0.25f, 0}, {0.5f, 0.4f, 0.5f}), 1, c::kGold);
    frustum(b, place({0, -0.38f, 0}, {0.86f, 0.08f, 0.86f}), 10, 1, c::kGoldLight);    // lip
    ball(b, place({0, -0.44f, 0}, Vec3(0.18f)), 0, c::kWoodDark);                      // clapper
    frustum(b, place({0, 0.5f, 0}, {0.2f, 0.14f, 0.06f}, {90, 0, 0}), 6, 1, c::kRed);  // loop
  });
}

eng::MeshRef coin() {
  return cachedMesh("coin", [](MeshBuilder& b) {
    // The turn about x points the flat faces along z, so the coin stands on its edge.
    frustum(b, place({}, {0.8f, 0.12f, 0.8f}, {90, 0, 0}), 14, 1, c::kGold);
    frustum(b, place({}, {0.56f, 0.18f, 0.56f}, {90, 0, 0}), 14, 1,
            c::kGoldLight);  // raised face, both sides
  });
}

eng::MeshRef crown() {
  return cachedMesh("crown", [](MeshBuilder& b) {
    // The top factor of 1.1 makes the band flare outwards. It ends at y = 0.22 and the spikes
    // start at 0.21, so they are rooted in it.
    frustum(b, place({0, 0.1f, 0}, {0.8f, 0.24f, 0.8f}), 10, 1.1f, c::kGold);
    for (int i = 0; i < 5; ++i) {
      const float a = 6.2831853f * float(i) / 5;
      const Vec3 at(std::sin(a) * 0.36f, 0.36f, std::cos(a) * 0.36f);
      frustum(b, place(at, {0.2f, 0.3f, 0.2f}), 4, 0, c::kGold);
      ball(b, place(at + Vec3(0, 0.17f, 0), Vec3(0.08f)), 0, c::kGoldLight);
      // The factor scales the whole vector, so the jewel moves from radius 0.36 to 0.396 and from
      // y = 0.1 to 0.11.
      ball(b, place(Vec3(at.x, 0.1f, at.z) * 1.1f, Vec3(0.1f)), 0, i % 2 ? c::kBlue : c::kRed);  // jewels
    }
  });
}

eng::MeshRef arrow() {
  return cachedMesh("arrow", [](MeshBuilder& b) {
    // Outlines are drawn in x-y with +y ahead; the turn lays them flat with +y along +z.
    const eng::Mat4 flat = place({}, {1, 1, 0.15f}, {90, 0, 0});
    // The shaft ends at 0.05 and the head starts at 0, so they overlap. Together they run from
    // -0.5 to 0.5, centred for spinning.
    prism(b, flat, {{-0.15f, -0.5f}, {0.15f, -0.5f}, {0.15f, 0.05f}, {-0.15f, 0.05f}}, c::kWhite);
    prism(b, flat, {{-0.4f, 0.0f}, {0.4f, 0.0f}, {0, 0.5f}}, c::kWhite);
  });
}

eng::MeshRef shieldBubble() {
  return cachedMesh("shieldBubble", [](MeshBuilder& b) { ball(b, place({}, Vec3(1)), 2, c::kSky); });
}

eng::MeshRef roundedQuad(float width, float height, float radius) {
  // All three sizes are part of the key, or a second size would get the first one's mesh.
  // std::to_string keeps six decimals, so sizes that differ by less can share an entry.
  const std::string name =
      "roundedQuad" + std::to_string(width) + "x" + std::to_string(height) + "r" + std::to_string(radius);
  return cachedMesh(name, [=](MeshBuilder& b) {
    prism(b, place({}, {1, 1, 0.1f}), roundedRect(width, height, radius), c::kWhite);
  });
}

eng::MeshRef button() {
  return cachedMesh("button", [](MeshBuilder& b) {
    // Menu shapes face -z, so the smaller z puts this face in front. It spans y -0.32 to 0.4 and
    // the lip -0.4 to 0.32, which leaves 0.08 of lip visible below.
    prism(b, place({0, 0.04f, -0.02f}, {1, 1, 0.1f}), roundedRect(2.0f, 0.72f, 0.3f), c::kWhite);
    prism(b, place({0, -0.04f, 0.03f}, {1, 1, 0.1f}), roundedRect(2.0f, 0.72f, 0.3f), c::kShade);  // lip
  });
}

eng::MeshRef panel() {
  return cachedMesh("panel", [](MeshBuilder& b) {
    prism(b, place({}, {1, 1, 0.1f}), roundedRect(6.0f, 8.0f, 0.6f), c::kWhite);
  });
}

}  // namespace content::models
