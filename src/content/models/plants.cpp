// Trees, bushes, flowers and grass: chunky canopies in a few greens so the field never looks flat.
#include <array>
#include <cmath>
#include <string>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// In C++ the remainder takes the sign of the dividend, so adding count brings negatives back into
// range: with count 4, -1 gives 3 and 5 gives 1. count must be positive.
int wrap(int variant, int count) { return ((variant % count) + count) % count; }

// Centred at half its height so that the foot stands on y = 0 for any height.
void trunk(MeshBuilder& b, float height, float width) {
  frustum(b, place({0, height * 0.5f, 0}, {width, height, width}), 6, 0.7f, c::kBark);
}

void roundTree(MeshBuilder& b) {
  trunk(b, 1.4f, 0.35f);
  // The canopy reaches down to about y = 1.25 and hides the top of the trunk, which ends at 1.4.
  // The balls use different seeds so their lumps differ, and fixed ones so the tree is the same on
  // each build.
  lumpyBall(b, place({0, 2.0f, 0}, {1.7f, 1.5f, 1.7f}), 1, 0.12f, 1, c::kLeaf);
  lumpyBall(b, place({0.5f, 1.7f, 0.3f}, {1.0f, 0.9f, 1.0f}), 1, 0.12f, 2, c::kLeafDark);
  lumpyBall(b, place({-0.4f, 2.5f, -0.2f}, {1.0f, 0.9f, 1.0f}), 1, 0.12f, 3, c::kLeafLight);
}

void pineTree(MeshBuilder& b) {
  trunk(b, 0.8f, 0.3f);
  // The tiers are 1.1 high but only 0.7 apart, so each cone hides the tip of the one below. The
  // tree ends at y = 3.05. Turning each tier 20 degrees more keeps the seven-sided edges from
  // lining up.
  const std::array<float, 3> widths{1.8f, 1.4f, 0.9f};
  for (int i = 0; i < 3; ++i)
    frustum(b, place({0, 1.1f + 0.7f * float(i), 0}, {widths[i], 1.1f, widths[i]}, {0, 20.0f * float(i), 0}),
            7, 0, i == 1 ? c::kLeaf : c::kLeafDark);
}

void appleTree(MeshBuilder& b) {
  trunk(b, 1.2f, 0.35f);
  lumpyBall(b, place({0, 1.9f, 0}, {1.9f, 1.5f, 1.9f}), 1, 0.1f, 4, c::kLeaf);
  // These points lie close to the surface of the canopy above. Resize that ball and the apples
  // sink in or float, unless they move too.
  const std::array<Vec3, 6> apples{Vec3(0.7f, 1.9f, 0.5f),  Vec3(-0.6f, 2.2f, 0.5f),
                                   Vec3(0.1f, 1.6f, 0.85f), Vec3(-0.8f, 1.7f, -0.3f),
                                   Vec3(0.5f, 2.4f, -0.5f), Vec3(0.85f, 1.6f, -0.2f)};
  for (const Vec3& p : apples) ball(b, place(p, Vec3(0.22f)), 0, c::kRed);
}

void poplarTree(MeshBuilder& b) {
  trunk(b, 1.0f, 0.28f);
  lumpyBall(b, place({0, 2.1f, 0}, {1.0f, 2.6f, 1.0f}), 1, 0.1f, 5, c::kLeafLight);
  // Shifted 0.15 towards +z, so the darker green breaks through the front and stays inside the
  // lighter ball at the back.
  lumpyBall(b, place({0, 1.7f, 0.15f}, {0.9f, 1.4f, 0.9f}), 1, 0.1f, 6, c::kLeaf);
}

// Uses seed, seed + 1 and seed + 2, one for each ball.
void bushBase(MeshBuilder& b, eng::Color color, unsigned seed) {
  lumpyBall(b, place({0, 0.35f, 0}, {1.0f, 0.75f, 0.9f}), 1, 0.15f, seed, color);
  lumpyBall(b, place({0.35f, 0.28f, 0.15f}, {0.6f, 0.5f, 0.6f}), 0, 0.15f, seed + 1, c::kLeafDark);
  lumpyBall(b, place({-0.35f, 0.28f, -0.1f}, {0.6f, 0.5f, 0.6f}), 0, 0.15f, seed + 2, c::kLeafLight);
}

void dots(MeshBuilder& b, eng::Color color) {
  const std::array<Vec3, 6> spots{Vec3(0.3f, 0.55f, 0.3f),   Vec3(-0.25f, 0.6f, 0.25f),
                                  Vec3(0, 0.7f, -0.1f),      Vec3(0.45f, 0.35f, -0.15f),
                                  Vec3(-0.45f, 0.4f, 0.05f), Vec3(0.05f, 0.4f, 0.45f)};
  for (const Vec3& p : spots) ball(b, place(p, Vec3(0.13f)), 0, color);
}

void flowerHead(MeshBuilder& b, eng::Color petals, eng::Color centre) {
  frustum(b, place({0, 0.2f, 0}, {0.04f, 0.4f, 0.04f}), 4, 1, c::kLeafDark);
  box(b, place({0.07f, 0.15f, 0}, {0.12f, 0.03f, 0.06f}, {0, 0, 25}), c::kLeaf);  // leaf
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2831853f * float(i) / 5;
    // The petals sit about 0.106 apart and are 0.12 wide, so they overlap into a closed ring.
    ball(b, place({std::sin(a) * 0.09f, 0.42f, std::cos(a) * 0.09f}, {0.12f, 0.05f, 0.12f}), 0, petals);
  }
  ball(b, place({0, 0.44f, 0}, Vec3(0.08f)), 0, centre);
}

}  // namespace

eng::MeshRef tree(int variant) {
  // The order must match the variant list beside kTreeVariants. Raise that count without adding a
  // function here and the last entry is a null pointer.
  static constexpr std::array<void (*)(MeshBuilder&), kTreeVariants> kFill{roundTree, pineTree, appleTree,
                                                                           poplarTree};
  const int v = wrap(variant, kTreeVariants);
  // The wrapped number goes into the key, so tree(5) and tree(1) share the mesh "tree1".
  return cachedMesh("tree" + std::to_string(v), kFill[size_t(v)]);
}

eng::MeshRef bush(int variant) {
  const int v = wrap(variant, kBushVariants);
  return cachedMesh("bush" + std::to_string(v), [v](MeshBuilder& b) {
    // Steps of three match the three seeds bushBase() uses: variants 0, 1 and 2 start at 10, 13
    // and 16, with no seed shared.
    bushBase(b, c::kLeaf, unsigned(10 + v * 3));
    if (v == 1) dots(b, c::kRed);
    if (v == 2) dots(b, c::kPink);
  });
}

eng::MeshRef flower(int variant) {
  static constexpr std::array<eng::Color, kFlowerVariants> kPetals{c::kRed, c::kYellow, c::kPurple, c::kWhite,
                                                                   c::kPink};
  const int v = wrap(variant, kFlowerVariants);
  return cachedMesh("flower" + std::to_string(v), [v](MeshBuilder& b) {
    // Yellow petals get an orange centre, as a yellow one would not stand out.
    flowerHead(b, kPetals[size_t(v)], v == 1 ? c::kOrange : c::kYellow);
  });
}

eng::MeshRef grassTuft() {
  return cachedMesh("grassTuft", [](MeshBuilder& b) {
    const std::array<Vec3, 5> blades{Vec3(0, 0, 0), Vec3(0.08f, 0, 0.05f), Vec3(-0.07f, 0, 0.04f),
                                     Vec3(0.03f, 0, -0.07f), Vec3(-0.05f, 0, -0.05f)};
    for (size_t i = 0; i < blades.size(); ++i) {
      // Leans run -24, -12, 0, 12 and 24 degrees while the heights repeat 0.3, 0.36, 0.42, so the
      // blades fan out unevenly.
      const float lean = (float(i) - 2) * 12;
      const float h = 0.3f + 0.06f * float(i % 3);
      frustum(b, place(blades[i] + Vec3(0, h * 0.5f, 0), {0.07f, h, 0.07f}, {lean * 0.5f, 0, lean}), 3, 0,
              i % 2 ? c::kGrassDark : c::kGrass);
    }
  });
}

}  // namespace content::models
