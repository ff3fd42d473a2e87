// Small farm animals for scenery: round bodies and one strong feature each (beak, snout, wool, ears).
#include <array>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// Both eyes share one height and depth and differ only in the sign of x. z has to lie near the
// front of the caller's head: the chick's head is centred at z 0.08 and 0.26 deep, so it ends at
// 0.21, and its eyes at 0.19 still poke out.
void eyes(MeshBuilder& b, float y, float z, float apart) {
  for (float side : {-1.0f, 1.0f}) ball(b, place({apart * side, y, z}, Vec3(0.06f)), 0, c::kBlack);
}

// Each box is centred at half its height, so it spans y 0 to height and the animal stands on the
// ground plane. The body is placed separately and has to dip below the leg tops: the piglet's
// belly reaches down to 0.12 while its legs end at 0.18.
void legs(MeshBuilder& b, eng::Color color, float height) {
  for (float x : {-0.12f, 0.12f})
    for (float z : {-0.14f, 0.14f}) box(b, place({x, height * 0.5f, z}, {0.08f, height, 0.08f}), color);
}

void chick(MeshBuilder& b) {
  ball(b, place({0, 0.2f, 0}, {0.36f, 0.34f, 0.38f}), 1, c::kYellow);
  ball(b, place({0, 0.42f, 0.08f}, {0.26f, 0.26f, 0.26f}), 1, c::kYellow);
  // The 90 degree turn about x lays the upright cone along z, so its 0.1 height becomes the beak's
  // length.
  frustum(b, place({0, 0.42f, 0.24f}, {0.08f, 0.1f, 0.08f}, {90, 0, 0}), 4, 0, c::kOrange);  // beak
  for (float side : {-1.0f, 1.0f})
    box(b, place({0.08f * side, 0.02f, 0.06f}, {0.08f, 0.04f, 0.12f}), c::kOrange);
  eyes(b, 0.47f, 0.19f, 0.07f);
}

void piglet(MeshBuilder& b) {
  legs(b, c::kPink, 0.18f);
  ball(b, place({0, 0.3f, 0}, {0.42f, 0.36f, 0.56f}), 1, c::kPink);
  frustum(b, place({0, 0.32f, 0.3f}, {0.14f, 0.08f, 0.12f}, {90, 0, 0}), 8, 1,
          {0.95f, 0.5f, 0.6f, 1});  // snout
  for (float side : {-1.0f, 1.0f})
    wedge(b, place({0.12f * side, 0.5f, 0.16f}, {0.1f, 0.12f, 0.04f}, {0, 0, -25 * side}), c::kPink);
  eyes(b, 0.4f, 0.26f, 0.09f);
}

void lamb(MeshBuilder& b) {
  legs(b, c::kBlack, 0.2f);
  lumpyBall(b, place({0, 0.36f, 0}, {0.46f, 0.38f, 0.56f}), 1, 0.18f, 7, {0.97f, 0.96f, 0.92f, 1});  // wool
  ball(b, place({0, 0.44f, 0.3f}, {0.2f, 0.22f, 0.22f}), 0, {0.25f, 0.22f, 0.22f, 1});
  eyes(b, 0.48f, 0.39f, 0.05f);
}

void bunny(MeshBuilder& b) {
  const eng::Color fur{0.85f, 0.8f, 0.75f, 1};
  ball(b, place({0, 0.2f, 0}, {0.34f, 0.32f, 0.42f}), 1, fur);
  ball(b, place({0, 0.4f, 0.14f}, {0.24f, 0.22f, 0.24f}), 1, fur);
  for (float side : {-1.0f, 1.0f})
    ball(b, place({0.06f * side, 0.6f, 0.1f}, {0.07f, 0.26f, 0.05f}, {0, 0, -10 * side}), 0, fur);  // ears
  ball(b, place({0, 0.24f, -0.22f}, Vec3(0.12f)), 0, c::kWhite);                                    // tail
  eyes(b, 0.44f, 0.24f, 0.07f);
}

}  // namespace

eng::MeshRef animal(Animal kind) {
  struct Entry {
    const char* name;
    void (*fill)(MeshBuilder&);
  };
  // Entries are picked by position, so their order must follow the values of Animal. An entry too
  // many fails to compile, while one too few would leave a null name and function at the end.
  static constexpr std::array<Entry, kAnimalCount> kTable{
      {{"chick", chick}, {"piglet", piglet}, {"lamb", lamb}, {"bunny", bunny}}};
  // The remainder keeps the index inside the table: with four entries, a kind of 5 gives the
  // piglet at index 1.
  const Entry& e = kTable[size_t(kind) % kTable.size()];
  return cachedMesh(e.name, e.fill);
}

}  // namespace content::models
