// Pets against the solids of other bodies: a pet at the very surface of a turned collider of
// any shape touches it, one a little off does not, whether the collider stands alone or rides
// a body off its centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/world.h"

namespace {

using eng::Collider;
using eng::ColliderShape;
using eng::GameObject;
using eng::Quat;
using eng::Vec3;

constexpr int kPetLayer = 8;
constexpr float kPetRadius = 0.3f;

struct Toucher : eng::Behaviour {
  std::vector<const GameObject*> touched;
  void onContact(const eng::Contact& c) override { touched.push_back(c.other.get()); }
  void onTriggerEnter(Collider& other) override { touched.push_back(&other.gameObject()); }
};

struct Case {
  const char* name;
  ColliderShape shape;
  bool trigger;  // standing alone; else the collider of a kinematic body
  Vec3 surface;  // a point on the collider's surface, in the object's frame
  Vec3 outward;  // the surface's outward direction there
};

class PetTouchTest : public ::testing::TestWithParam<Case> {};

TEST_P(PetTouchTest, APetAtTheSurfaceTouchesAndOneJustOffDoesNot) {
  const Case& c = GetParam();
  eng::World w;
  w.physics().setSeparationLayer(kPetLayer, true);
  GameObject& object = *w.create("object");
  object.setPosition({1, 2, 3});
  const Quat turn = eng::fromEuler({20, 35, 40});
  object.setRotation(turn);
  Collider* col = object.add<Collider>();
  col->shape = c.shape;
  col->isTrigger = c.trigger;
  col->center = {0.2f, -0.1f, 0.3f};
  col->size = {2, 1, 3};
  col->radius = 0.5f;
  col->height = 3;
  if (!c.trigger) object.add<eng::Rigidbody>()->isKinematic = true;
  auto* heard = object.add<Toucher>();
  const auto pet = [&](Vec3 local) -> const GameObject& {
    GameObject& p = *w.create("pet");
    p.layer = kPetLayer;
    // Standing on its feet, as the game's pets do: the sphere sits above the object's origin.
    const Vec3 feetToCentre{0, kPetRadius, 0};
    p.setPosition(object.position() + turn * (col->center + local) - feetToCentre);
    Collider* sphere = p.add<Collider>();
    sphere->shape = ColliderShape::Sphere;
    sphere->radius = kPetRadius;
    sphere->center = feetToCentre;
    p.add<eng::Rigidbody>()->mass = 0.1f;
    return p;
  };
  // One pet sinks 2 mm into the surface, the other stays 2 cm off it, on the far side.
  const GameObject& touching = pet(c.surface + c.outward * (kPetRadius - 0.002f));
  pet(-c.surface - c.outward * (kPetRadius + 0.02f));
  w.frame(0.02f);
  EXPECT_EQ(heard->touched, std::vector<const GameObject*>{&touching}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PetTouchTest,
    ::testing::Values(Case{"box face", ColliderShape::Box, false, {1, 0, 0}, {1, 0, 0}},
                      Case{"box face, trigger", ColliderShape::Box, true, {0, 0, 1.5f}, {0, 0, 1}},
                      Case{"box top", ColliderShape::Box, false, {0, 0.5f, 0}, {0, 1, 0}},
                      Case{"capsule end", ColliderShape::Capsule, false, {0, 1.5f, 0}, {0, 1, 0}},
                      Case{"capsule side", ColliderShape::Capsule, true, {0.5f, 0.4f, 0}, {1, 0, 0}},
                      Case{"sphere", ColliderShape::Sphere, false, {0, 0, 0.5f}, {0, 0, 1}},
                      Case{"sphere, trigger", ColliderShape::Sphere, true, {0.5f, 0, 0}, {1, 0, 0}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
