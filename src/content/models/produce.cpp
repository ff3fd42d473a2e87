// Garden produce: each has one tell-tale shape and colour so it reads as food from far above.
#include <array>
#include <cmath>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// The right-hand matrix leans a leaf at its own spot, then the left-hand one turns it about the y
// axis and lifts it to y. With count 3 the turns are 0, 120 and 240 degrees. A small lean leaves
// the leaves upright, as on the carrot; one near 90 lays them almost flat.
void leaves(MeshBuilder& b, float y, int count, float lean, float height) {
  for (int i = 0; i < count; ++i) {
    const float turn = 360.0f * float(i) / float(count);
    frustum(b,
            place({0, y, 0}, Vec3(1), {0, turn, 0}) *
                place({0, height * 0.5f, 0}, {0.08f, height, 0.05f}, {lean, 0, 0}),
            4, 0, i % 2 ? c::kLeafDark : c::kLeaf);
  }
}

void carrot(MeshBuilder& b) {
  // A top factor of 0 makes a cone, and the half turn points its tip down to y = 0. The wide end
  // is then at 0.5, where the leaves start.
  frustum(b, place({0, 0.25f, 0}, {0.22f, 0.5f, 0.22f}, {180, 0, 0}), 6, 0, c::kOrange);
  leaves(b, 0.5f, 3, 15, 0.3f);
}

void cabbage(MeshBuilder& b) {
  lumpyBall(b, place({0, 0.22f, 0}, {0.42f, 0.4f, 0.42f}), 1, 0.08f, 31, c::kLeafLight);
  // Five flattened balls stand 0.16 out from the heart. The tilt of -25 degrees leans their tops
  // inwards, so they cup it.
  for (int i = 0; i < 5; ++i)
    ball(b,
         place({0, 0.16f, 0}, Vec3(1), {0, 72.0f * float(i), 0}) *
             place({0, 0, 0.16f}, {0.34f, 0.3f, 0.16f}, {-25, 0, 0}),
         0, c::kLeaf);
}

void pumpkin(MeshBuilder& b) {
  // Six ribs, each 0.1 out from the axis, overlap into one ribbed body. Keep the count even, or
  // two neighbours of the same orange meet where the ring closes.
  for (int i = 0; i < 6; ++i)
    ball(b,
         place({0, 0.2f, 0}, Vec3(1), {0, 60.0f * float(i), 0}) * place({0, 0, 0.1f}, {0.26f, 0.38f, 0.3f}),
         1, i % 2 ? c::kOrange : eng::Color(0.95f, 0.48f, 0.1f, 1));
  frustum(b, place({0, 0.43f, 0}, {0.06f, 0.12f, 0.06f}, {0, 0, 12}), 5, 0.8f, c::kWoodDark);
}

void tomato(MeshBuilder& b) {
  ball(b, place({0, 0.17f, 0}, {0.34f, 0.3f, 0.34f}), 1, c::kRed);
  // The strips run from z = -0.01 to 0.11 before the turn, so they meet at the stem, at the height
  // where the fruit ends.
  for (int i = 0; i < 5; ++i)
    box(b,
        place({0, 0.32f, 0}, Vec3(1), {0, 72.0f * float(i), 0}) * place({0, 0, 0.05f}, {0.04f, 0.02f, 0.12f}),
        c::kLeafDark);
  frustum(b, place({0, 0.36f, 0}, {0.04f, 0.06f, 0.04f}), 4, 1, c::kLeafDark);
}

void corn(MeshBuilder& b) {
  ball(b, place({0, 0.3f, 0}, {0.2f, 0.5f, 0.2f}), 1, c::kYellow);
  // The husk reaches only to about y = 0.41, so the cob, which ends at 0.55, shows above it.
  for (float turn : {0.0f, 120.0f, 240.0f})
    ball(
        b,
        place({0, 0.2f, 0}, Vec3(1), {0, turn, 0}) * place({0, 0, 0.07f}, {0.14f, 0.42f, 0.06f}, {-12, 0, 0}),
        0, c::kLeafLight);
}

void eggplant(MeshBuilder& b) {
  ball(b, place({0, 0.16f, 0.04f}, {0.26f, 0.26f, 0.36f}, {-20, 0, 0}), 1, c::kPurple);
  // The turn of -70 degrees points the narrow end of the cap backwards, away from the fruit.
  frustum(b, place({0, 0.24f, -0.14f}, {0.14f, 0.08f, 0.14f}, {-70, 0, 0}), 5, 0.5f, c::kLeaf);
}

void strawberry(MeshBuilder& b) {
  // The factor 0.1 leaves a blunt tip, 0.03 across, rather than a point.
  frustum(b, place({0, 0.16f, 0}, {0.3f, 0.32f, 0.3f}, {180, 0, 0}), 7, 0.1f, c::kRed);
  leaves(b, 0.31f, 5, 75, 0.12f);
}

void watermelon(MeshBuilder& b) {
  ball(b, place({0, 0.2f, 0}, {0.5f, 0.4f, 0.4f}), 1, c::kLeafDark);
  // Each stripe is a thin disc 0.01 larger than the fruit, so just its rim breaks the surface, on
  // both sides. Three discs turned about x therefore give six stripes meeting at the two x ends.
  for (float turn : {0.0f, 60.0f, 120.0f})
    ball(b, place({0, 0.2f, 0}, {0.51f, 0.41f, 0.05f}, {turn, 0, 0}), 1,
         c::kLeafLight);  // stripes pole to pole
}

}  // namespace

eng::MeshRef produce(Produce kind) {
  struct Entry {
    const char* name;
    void (*fill)(MeshBuilder&);
  };
  // Must follow the order of the Produce enum, because the value is the index. The names double as
  // cache keys, so each has to differ from those of other meshes.
  static constexpr std::array<Entry, kProduceCount> kTable{{{"carrot", carrot},
                                                            {"cabbage", cabbage},
                                                            {"pumpkin", pumpkin},
                                                            {"tomato", tomato},
                                                            {"corn", corn},
                                                            {"eggplant", eggplant},
                                                            {"strawberry", strawberry},
                                                            {"watermelon", watermelon}}};
  // The remainder keeps a value outside the enum within the table: 9 would pick the cabbage.
  const Entry& e = kTable[size_t(kind) % kTable.size()];
  return cachedMesh(e.name, e.fill);
}

}  // namespace content::models
