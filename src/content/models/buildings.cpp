// Large field obstacles: a barn, a tractor and a scarecrow, each readable from its outline alone.
#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// The turn about z lays the axle along x, so 0.3 is the tyre's width and size its diameter. The
// hub is 0.02 wider than the tyre and so shows by 0.01 on both sides.
void wheel(MeshBuilder& b, Vec3 at, float size) {
  frustum(b, place(at, {size, 0.3f, size}, {0, 0, 90}), 10, 1, c::kBlack);
  frustum(b, place(at, {size * 0.5f, 0.32f, size * 0.5f}, {0, 0, 90}), 8, 1, c::kYellow);  // hub
}

}  // namespace

eng::MeshRef barn() {
  return cachedMesh("barn", [](MeshBuilder& b) {
    box(b, place({0, 1.5f, 0}, {4.0f, 3.0f, 5.0f}), c::kRed);
    // The roof spans y 2.9 to 4.3 and sinks 0.1 into the walls, which end at 3.0, so no gap opens
    // at the eaves.
    wedge(b, place({0, 3.6f, 0}, {4.6f, 1.4f, 5.4f}), c::kStoneDark);    // roof
    // The front wall ends at z 2.5, the doors at 2.535 and the braces at 2.57. Each layer stands
    // proud of the one behind, because faces in the same plane would flicker.
    box(b, place({0, 1.1f, 2.51f}, {1.8f, 2.2f, 0.05f}), c::kWoodDark);  // doors
    // Turned by 36 degrees, a 2.6 long bar covers about 1.64 by 2.19, just inside the 1.8 by 2.2
    // doors.
    for (float turn : {36.0f, -36.0f})
      box(b, place({0, 1.1f, 2.55f}, {0.14f, 2.6f, 0.04f}, {0, 0, turn}),
          c::kWhite);  // the white cross brace
    box(b, place({0, 2.1f, 2.55f}, {1.9f, 0.14f, 0.04f}), c::kWhite);
    box(b, place({0, 3.4f, 2.72f}, {0.7f, 0.6f, 0.05f}), c::kWoodDark);  // hay loft
  });
}

eng::MeshRef tractor() {
  return cachedMesh("tractor", [](MeshBuilder& b) {
    box(b, place({0, 0.8f, 0.5f}, {1.0f, 0.7f, 1.4f}), c::kRed);                 // bonnet
    box(b, place({0, 1.1f, -0.5f}, {1.2f, 1.3f, 1.0f}), c::kRed);                // cab
    box(b, place({0, 1.45f, -0.5f}, {1.1f, 0.5f, 0.9f}), c::kSky);               // windows
    box(b, place({0, 1.8f, -0.5f}, {1.4f, 0.1f, 1.2f}), c::kWhite);              // roof
    frustum(b, place({0.3f, 1.4f, 0.9f}, {0.1f, 0.6f, 0.1f}), 6, 1, c::kBlack);  // exhaust
    for (float side : {-1.0f, 1.0f}) {
      // The height of a wheel's centre must be half its size for it to touch the ground: 0.7 for
      // the 1.4 rear wheels, 0.4 for the 0.8 front ones.
      wheel(b, {0.65f * side, 0.7f, -0.55f}, 1.4f);
      wheel(b, {0.6f * side, 0.4f, 0.8f}, 0.8f);
    }
  });
}

eng::MeshRef scarecrow() {
  return cachedMesh("scarecrow", [](MeshBuilder& b) {
    box(b, place({0, 0.9f, 0}, {0.1f, 1.8f, 0.1f}), c::kWoodDark);    // pole
    box(b, place({0, 1.5f, 0}, {1.4f, 0.08f, 0.08f}), c::kWoodDark);  // arms
    box(b, place({0, 1.35f, 0}, {0.55f, 0.6f, 0.3f}), c::kDenim);     // shirt
    // Sleeves are 0.2 shorter than the arms, leaving 0.1 of wood at either end for the hands to
    // cover.
    box(b, place({0, 1.5f, 0}, {1.2f, 0.16f, 0.18f}), c::kDenim);     // sleeves
    for (float side : {-1.0f, 1.0f})
      frustum(b, place({0.66f * side, 1.5f, 0}, {0.12f, 0.14f, 0.12f}, {0, 0, 90 * side}), 5, 0,
              c::kHay);                                                        // straw hands
    ball(b, place({0, 1.9f, 0}, Vec3(0.38f)), 1, c::kHay);                     // sack head
    // The brim's top at 2.12 overlaps the crown's bottom at 2.11, so the hat has no slit.
    frustum(b, place({0, 2.1f, 0}, {0.7f, 0.04f, 0.7f}), 8, 1, c::kWoodDark);  // hat brim
    frustum(b, place({0, 2.24f, 0}, {0.34f, 0.26f, 0.34f}), 8, 0.7f, c::kWoodDark);
    for (float side : {-1.0f, 1.0f}) box(b, place({0.08f * side, 1.94f, 0.18f}, Vec3(0.06f)), c::kBlack);
  });
}

}  // namespace content::models
