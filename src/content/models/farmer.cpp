// The farmer: the one hazard on the field, so it is tall, dark-booted and holds a pitchfork.
#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/shapes.h"

namespace content::models {

using eng::Vec3;
namespace c = colours;

namespace {

// Builds from the ground up. The boot spans y 0 to 0.16 and the leg starts at 0.15, so the two
// overlap and show no gap.
void legsAndBody(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    box(b, place({0.16f * side, 0.08f, 0.04f}, {0.2f, 0.16f, 0.34f}), c::kWoodDark);  // boot
    box(b, place({0.16f * side, 0.45f, 0}, {0.2f, 0.6f, 0.22f}), c::kDenim);          // leg
  }
  box(b, place({0, 1.0f, 0}, {0.56f, 0.56f, 0.34f}), c::kRed);      // shirt
  // The bib is pushed 0.01 forward, which puts its front at z = 0.18 against the shirt's 0.17.
  // Without that shift the two faces would lie in one plane and flicker.
  box(b, place({0, 0.9f, 0.01f}, {0.5f, 0.4f, 0.34f}), c::kDenim);  // overall bib and trousers
  for (float side : {-1.0f, 1.0f})
    box(b, place({0.15f * side, 1.12f, 0.17f}, {0.07f, 0.3f, 0.02f}), c::kDenim);  // straps
}

void armsAndHead(MeshBuilder& b) {
  box(b, place({-0.36f, 0.98f, 0.02f}, {0.16f, 0.5f, 0.18f}, {0, 0, -8}), c::kRed);
  // The turn of -60 degrees about x swings the lower end of the arm forward, towards the hand at z
  // = 0.42. That hand closes round the handle in pitchfork(), so move arm, hand and fork together.
  box(b, place({0.34f, 1.02f, 0.16f}, {0.16f, 0.46f, 0.18f}, {-60, 0, 0}), c::kRed);  // arm holding the fork
  ball(b, place({-0.4f, 0.7f, 0.02f}, {0.14f, 0.14f, 0.14f}), 0, c::kSkin);
  ball(b, place({0.34f, 1.0f, 0.42f}, {0.14f, 0.14f, 0.14f}), 0, c::kSkin);
  ball(b, place({0, 1.5f, 0}, {0.42f, 0.44f, 0.42f}), 1, c::kSkin);       // head
  ball(b, place({0, 1.46f, 0.2f}, {0.1f, 0.1f, 0.1f}), 0, c::kPink);      // nose
  box(b, place({0, 1.36f, 0.17f}, {0.26f, 0.05f, 0.06f}), c::kWoodDark);  // moustache
  for (float side : {-1.0f, 1.0f})
    box(b, place({0.09f * side, 1.55f, 0.2f}, {0.05f, 0.07f, 0.02f}), c::kBlack);  // eyes
}

void hat(MeshBuilder& b) {
  frustum(b, place({0, 1.68f, 0}, {0.8f, 0.04f, 0.8f}), 10, 1, c::kHay);        // brim
  frustum(b, place({0, 1.78f, 0}, {0.42f, 0.18f, 0.42f}), 10, 0.85f, c::kHay);  // crown
  // The band is 0.44 across and the crown 0.42, so it stands 0.01 proud all round.
  frustum(b, place({0, 1.72f, 0}, {0.44f, 0.05f, 0.44f}), 10, 1, c::kRed);      // band
}

void pitchfork(MeshBuilder& b) {
  box(b, place({0.34f, 0.95f, 0.44f}, {0.05f, 1.7f, 0.05f}), c::kWood);  // handle
  box(b, place({0.34f, 1.8f, 0.44f}, {0.3f, 0.05f, 0.05f}), c::kMetal);
  // The tines start at y = 1.81, inside the crossbar that ends at 1.825.
  for (float x : {-0.12f, 0.0f, 0.12f})
    box(b, place({0.34f + x, 1.92f, 0.44f}, {0.035f, 0.22f, 0.035f}), c::kMetal);
}

}  // namespace

// No part calls nextSlot(), so the whole figure stays in one material slot.
eng::MeshRef farmer() {
  return cachedMesh("farmer", [](MeshBuilder& b) {
    legsAndBody(b);
    armsAndHead(b);
    hat(b);
    pitchfork(b);
  });
}

}  // namespace content::models
