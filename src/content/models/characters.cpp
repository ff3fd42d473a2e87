// The skinnable characters: pets are small copies of the leader, so a crowd reads as one team.
#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// Parts of the character at scale s; the body centre sits at y = 0.42 s, facing +z.
void bodyShell(MeshBuilder& b, float s) {
  ball(b, place(Vec3(0, 0.42f, 0) * s, Vec3(0.7f, 0.66f, 0.64f) * s), 1, c::kWhite);
  // Stubby arms, a shade darker so they separate from the body.
  for (float side : {-1.0f, 1.0f})
    ball(b, place(Vec3(0.36f * side, 0.36f, 0.04f) * s, Vec3(0.16f, 0.26f, 0.16f) * s, Vec3(0, 0, 20 * side)),
         0, c::kShade);
}

void details(MeshBuilder& b, float s) {
  ball(b, place(Vec3(0, 0.36f, 0.2f) * s, Vec3(0.42f, 0.38f, 0.26f) * s), 1, c::kWhite);  // belly
  for (float side : {-1.0f, 1.0f}) {
    frustum(b,
            place(Vec3(0.2f * side, 0.8f, -0.02f) * s, Vec3(0.18f, 0.22f, 0.14f) * s, Vec3(0, 0, -18 * side)),
            5, 0, c::kWhite);                                                                         // ear
    ball(b, place(Vec3(0.15f * side, 0.05f, 0.06f) * s, Vec3(0.2f, 0.1f, 0.26f) * s), 0, c::kShade);  // foot
    // Black stays black under any material, so the eyes keep their look on every skin.
    ball(b, place(Vec3(0.12f * side, 0.56f, 0.29f) * s, Vec3(0.1f, 0.13f, 0.06f) * s), 0, c::kBlack);
  }
}

void backpack(MeshBuilder& b, float s) {
  box(b, place(Vec3(0, 0.44f, -0.32f) * s, Vec3(0.4f, 0.4f, 0.18f) * s), c::kWhite);
  box(b, place(Vec3(0, 0.6f, -0.33f) * s, Vec3(0.42f, 0.12f, 0.22f) * s, Vec3(-8, 0, 0)), c::kShade);  // flap
  box(b, place(Vec3(0, 0.34f, -0.43f) * s, Vec3(0.24f, 0.14f, 0.06f) * s), c::kShade);  // pocket
}

}  // namespace

eng::MeshRef petBody() {
  return cachedMesh("petBody", [](MeshBuilder& b) {
    bodyShell(b, 0.8f);
    b.nextSlot();
    details(b, 0.8f);
  });
}

eng::MeshRef petBackpack() {
  return cachedMesh("petBackpack", [](MeshBuilder& b) { backpack(b, 0.8f); });
}

eng::MeshRef leaderBody() {
  return cachedMesh("Cube", [](MeshBuilder& b) {
    const float s = 1.3f;
    bodyShell(b, s);
    b.nextSlot();
    backpack(b, s);
    b.nextSlot();
    details(b, s);
    // A tuft on the head tells the leader from its pets at a glance.
    frustum(b, place(Vec3(0, 0.86f, 0.05f) * s, Vec3(0.08f, 0.2f, 0.08f) * s, Vec3(20, 0, 0)), 5, 0,
            c::kWhite);
    ball(b, place(Vec3(0, 0.98f, 0.1f) * s, Vec3(0.12f) * s), 0, c::kWhite);
  });
}

}  // namespace content::models
