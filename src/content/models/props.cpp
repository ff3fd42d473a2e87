// Field props: fences, rocks, crates, hay, garden beds and the ground.
#include <array>
#include <string>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// The post box spans y 0 to 0.9 and the wedge cap sits exactly on it, ending at y = 1.0. Change
// one height and the other must follow.
void post(MeshBuilder& b, float x) {
  box(b, place({x, 0.45f, 0}, {0.16f, 0.9f, 0.16f}), c::kWoodDark);
  wedge(b, place({x, 0.95f, 0}, {0.16f, 0.1f, 0.16f}), c::kWoodDark);
}

// One fence piece, 2 units along x, centred on x.
void fencePiece(MeshBuilder& b, float x) {
  // Posts are 0.16 wide, so a centre 0.92 out puts the outer face at exactly 1.0. Pieces set 2
  // units apart then meet without a gap.
  post(b, x - 0.92f);
  post(b, x + 0.92f);
  // Rails start at z = 0.07, just inside the post face at 0.08, so they look nailed on.
  for (float y : {0.35f, 0.7f}) box(b, place({x, y, 0.1f}, {2.0f, 0.14f, 0.06f}), c::kWood);
}

// Fixed seeds give the same lumps on every run. The stones are centred a little lower than half
// their height, which sinks them slightly into the ground.
void boulder(MeshBuilder& b) {
  lumpyBall(b, place({0, 0.35f, 0}, {1.0f, 0.8f, 0.9f}), 1, 0.2f, 21, c::kStone);
}

void flatStone(MeshBuilder& b) {
  lumpyBall(b, place({0, 0.12f, 0}, {0.9f, 0.3f, 0.7f}), 0, 0.25f, 22, c::kStoneDark);
}

void stoneCluster(MeshBuilder& b) {
  lumpyBall(b, place({0, 0.3f, 0}, {0.7f, 0.65f, 0.7f}), 0, 0.25f, 23, c::kStone);
  lumpyBall(b, place({0.45f, 0.18f, 0.2f}, {0.45f, 0.38f, 0.45f}), 0, 0.25f, 24, c::kStoneDark);
  lumpyBall(b, place({-0.35f, 0.14f, 0.3f}, {0.35f, 0.3f, 0.35f}), 0, 0.25f, 25, c::kStone);
}

void frame(MeshBuilder& b, float w, float d, float h) {
  const float t = 0.12f;
  box(b, place({0, h * 0.5f, d * 0.5f}, {w, h, t}), c::kWood);
  box(b, place({0, h * 0.5f, -d * 0.5f}, {w, h, t}), c::kWood);
  // Side boards are shortened by t so they end flush against the inner faces of the front and back
  // boards.
  box(b, place({w * 0.5f, h * 0.5f, 0}, {t, h, d - t}), c::kWoodDark);
  box(b, place({-w * 0.5f, h * 0.5f, 0}, {t, h, d - t}), c::kWoodDark);
}

}  // namespace

eng::MeshRef fencePost() {
  return cachedMesh("fencePost", [](MeshBuilder& b) { post(b, 0); });
}

eng::MeshRef fence() {
  return cachedMesh("fence", [](MeshBuilder& b) { fencePiece(b, 0); });
}

eng::MeshRef fenceRow(int pieces) {
  // The count belongs in the name because meshes are shared by name; without it, rows of different
  // lengths would get the same mesh.
  return cachedMesh("fenceRow" + std::to_string(pieces), [pieces](MeshBuilder& b) {
    // Centres the row on x = 0: three pieces land at -2, 0 and 2, two at -1 and 1. A count of zero
    // or less adds no pieces.
    for (int i = 0; i < pieces; ++i) fencePiece(b, 2 * float(i) + 1 - float(pieces));
  });
}

eng::MeshRef rock(int variant) {
  static constexpr std::array<void (*)(MeshBuilder&), kRockVariants> kFill{boulder, flatStone, stoneCluster};
  // The second remainder handles negatives, where % keeps the sign: -1 becomes 2, and 4 becomes 1.
  const int v = ((variant % kRockVariants) + kRockVariants) % kRockVariants;
  return cachedMesh("rock" + std::to_string(v), kFill[size_t(v)]);
}

eng::MeshRef crate() {
  return cachedMesh("crate", [](MeshBuilder& b) {
    box(b, place({0, 0.5f, 0}, Vec3(0.9f)), c::kWood);
    // Corner posts and rims stand proud of the boards, which gives the crate its outline.
    for (float x : {-0.45f, 0.45f})
      for (float z : {-0.45f, 0.45f}) box(b, place({x, 0.5f, z}, {0.14f, 1.0f, 0.14f}), c::kWoodDark);
    for (float y : {0.05f, 0.95f}) {
      box(b, place({0, y, 0.45f}, {1.0f, 0.1f, 0.12f}), c::kWoodDark);
      box(b, place({0, y, -0.45f}, {1.0f, 0.1f, 0.12f}), c::kWoodDark);
      box(b, place({0.45f, y, 0}, {0.12f, 0.1f, 1.0f}), c::kWoodDark);
      box(b, place({-0.45f, y, 0}, {0.12f, 0.1f, 1.0f}), c::kWoodDark);
    }
    // Its front at z = 0.48 clears the boards at 0.45 but stays behind the rims at 0.51.
    box(b, place({0, 0.5f, 0.46f}, {1.1f, 0.12f, 0.04f}, {0, 0, 45}), c::kWoodDark);  // front brace
  });
}

eng::MeshRef hayBale() {
  return cachedMesh("hayBale", [](MeshBuilder& b) {
    // The turn about z lays the upright cylinder along x, so the 1.2 is its length.
    frustum(b, place({0, 0.5f, 0}, {1.0f, 1.2f, 1.0f}, {0, 0, 90}), 10, 1, c::kHay);
    for (float x : {-0.3f, 0.3f})
      frustum(b, place({x, 0.5f, 0}, {1.04f, 0.06f, 1.04f}, {0, 0, 90}), 10, 1, c::kHayDark);
  });
}

eng::MeshRef gardenBed() {
  return cachedMesh("gardenBed", [](MeshBuilder& b) {
    frame(b, 2.0f, 1.2f, 0.3f);
    box(b, place({0, 0.12f, 0}, {1.9f, 0.24f, 1.1f}), c::kSoil);
    // Ridges rest on the soil top at y = 0.24; the quarter turn runs them along the bed.
    for (float z : {-0.33f, 0.0f, 0.33f})
      wedge(b, place({0, 0.27f, z}, {0.22f, 0.06f, 1.8f}, {0, 90, 0}), c::kSoilDark);
  });
}

eng::MeshRef groundTile() {
  return cachedMesh("groundTile", [](MeshBuilder& b) {
    box(b, place({0, -0.05f, 0}, {1, 0.1f, 1}), c::kGrass);
  });
}

eng::MeshRef windmillTower() {
  return cachedMesh("windmillTower", [](MeshBuilder& b) {
    frustum(b, place({0, 2.0f, 0}, {2.0f, 4.0f, 2.0f}), 8, 0.65f, c::kWhite);
    // The roof starts at the tower's top, y = 4, and overhangs it by 0.2.
    frustum(b, place({0, 4.6f, 0}, {1.7f, 1.2f, 1.7f}), 8, 0, c::kRed);
    box(b, place({0, 0.5f, 0.95f}, {0.6f, 1.0f, 0.1f}), c::kWoodDark);  // door
    box(b, place({0, 2.6f, 0.75f}, {0.4f, 0.4f, 0.1f}), c::kSky);       // window
  });
}

eng::MeshRef windmillBlades() {
  return cachedMesh("windmillBlades", [](MeshBuilder& b) {
    frustum(b, place({0, 0, 0}, {0.4f, 0.3f, 0.4f}, {90, 0, 0}), 8, 0.7f, c::kWoodDark);  // hub
    for (int i = 0; i < 4; ++i) {
      const float a = 90.0f * float(i);
      const eng::Mat4 arm = place({}, Vec3(1), {0, 0, a});
      // The arm's turn applies after the offset, swinging each upright blade around the hub.
      box(b, arm * place({0, 1.1f, 0}, {0.12f, 2.0f, 0.08f}), c::kWood);
      box(b, arm * place({0.22f, 1.3f, 0.02f}, {0.36f, 1.5f, 0.04f}), i % 2 ? c::kWhite : c::kRed);
    }
  });
}

}  // namespace content::models
