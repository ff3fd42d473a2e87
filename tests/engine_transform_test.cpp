// Transforms, hierarchy placement, cameras and visibility.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace {

using eng::Vec3;

// Compares by component with a tolerance, since turns go through trigonometry and rarely land on
// exact values.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, PositiveTurnAboutYIsClockwiseFromAbove) {
  eng::World w;
  auto o = w.create("o");
  o->setEulerAngles({0, 90, 0});
  // An unturned object faces +z; a quarter turn about y brings that to +x.
  expectNear(o->forward(), {1, 0, 0});
  o->setEulerAngles({30, 0, 0});
  EXPECT_LT(o->forward().y, 0) << "a positive x turn tips the nose down";
}

TEST(Transform, EulerRoundTrip) {
  for (Vec3 e : {Vec3(10, 20, 30), Vec3(0, 270, 0), Vec3(350, 45, 5), Vec3(80, 120, 200)}) {
    const eng::Quat q = eng::fromEuler(e);
    const eng::Quat back = eng::fromEuler(eng::toEuler(q));
    // Rotations are compared, not angles, because several triples can name one rotation: 350 and
    // -10 degrees are the same turn.
    EXPECT_LT(eng::angleBetween(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(Transform, ParentingKeepsOrDropsWorldPlacement) {
  eng::World w;
  auto parent = w.create("p");
  parent->setPosition({10, 0, 0});
  parent->setEulerAngles({0, 90, 0});
  auto child = w.create("c");
  child->setPosition({10, 0, 5});
  child->setParent(parent, true);
  // Keeping the world placement means the child's local position is recomputed under the turned
  // parent.
  expectNear(child->position(), {10, 0, 5});
  child->detach();
  child->setLocalPosition({0, 0, 1});
  child->setParent(parent, false);
  // The local placement is kept this time: the parent's turn maps local +z to world +x, so 10 + 1
  // gives 11.
  expectNear(child->position(), {11, 0, 0});
  expectNear(child->forward(), {1, 0, 0});
}

TEST(Transform, MoveTurnAndLook) {
  eng::World w;
  auto o = w.create("o");
  o->setEulerAngles({0, 90, 0});
  // Without a space argument the move follows the object's own axes, so 2 along its z becomes 2
  // along world x.
  o->translate({0, 0, 2});
  expectNear(o->position(), {2, 0, 0});
  o->translate({0, 0, 2}, eng::Space::World);
  expectNear(o->position(), {2, 0, 2});
  o->lookAt({2, 0, -10});
  expectNear(o->forward(), {0, 0, -1});
  o->setRotation(eng::Quat(1, 0, 0, 0));
  o->rotateTowards(eng::fromEuler({0, 90, 0}), 30);
  // Only 30 of the 90 degrees are covered, as the last argument caps the turn.
  EXPECT_NEAR(o->eulerAngles().y, 30, 1e-3);
}

TEST(Camera, RayThroughScreenCentreFollowsForward) {
  eng::World w;
  auto c = w.create("cam");
  auto* cam = c->add<eng::Camera>();
  c->setPosition({0, 5, -10});
  c->lookAt({0, 0, 0});
  const eng::Ray r = cam->screenPointToRay(w.screenSize * 0.5f, w.screenSize);
  expectNear(r.direction, glm::normalize(Vec3(0, -5, 10)));
  auto p = cam->worldToScreen({0, 0, 0}, w.screenSize);
  ASSERT_TRUE(p);
  // The point looked at lands on the middle of the screen, here 540 by 960.
  EXPECT_NEAR(p->x, 270, 0.5f);
  EXPECT_NEAR(p->y, 480, 0.5f);
}

TEST(Transform, WorkedOutPlacementsFollowChangesAboveAndWithin) {
  eng::World w;
  const eng::Ref rig = w.create("rig");
  auto* camera = w.create("camera", rig)->add<eng::Camera>();
  const eng::Ref thing = w.create("thing", rig);
  thing->setLocalPosition({0, 0, 10});
  auto* sprite = thing->add<eng::SpriteRenderer>();
  const eng::Vec2 screen{100, 200};
  EXPECT_EQ(sprite->worldBounds().center, eng::Vec3(0, 0, 10));
  const eng::Vec2 centre = *camera->worldToScreen({0, 0, 10}, screen);

  rig->setPosition({5, 0, 0});  // moves both from above
  EXPECT_EQ(sprite->worldBounds().center, eng::Vec3(5, 0, 10));
  EXPECT_EQ(*camera->worldToScreen({5, 0, 10}, screen), centre);
  EXPECT_NE(*camera->worldToScreen({0, 0, 10}, screen), centre);

  sprite->size = {4, 2};  // the box itself grows
  EXPECT_EQ(sprite->worldBounds().extents, eng::Vec3(2, 1, 0.05f));
  const eng::Vec2 wide = *camera->worldToScreen({6, 0, 10}, screen);
  camera->fieldOfView = 30;  // a setting, not a move
  EXPECT_GT(camera->worldToScreen({6, 0, 10}, screen)->x, wide.x);
}

// A pet's frame: its root moved and turned several times between reads of its parts, and
// once set to what it holds already. Every read of a part follows every change above it.
TEST(Transform, PartsFollowEveryMoveOfTheirRoot) {
  eng::World w;
  const eng::Ref pet = w.create("pet");
  const eng::Ref body = w.create("body", pet);
  const eng::Ref eye = w.create("eye", body);
  eye->setLocalPosition({0, 1, 0});
  expectNear(eye->position(), {0, 1, 0});
  pet->setPosition({1, 0, 0});
  pet->setPosition({2, 0, 0});  // its parts, unplaced since the first move, go unvisited
  expectNear(eye->position(), {2, 1, 0});
  pet->setPosition({3, 0, 0});
  pet->setRotation(eng::fromEuler({0, 0, 90}));
  expectNear(eye->position(), {2, 0, 0});
  pet->setLocalScale({2, 2, 2});
  expectNear(body->lossyScale(), {2, 2, 2});
  expectNear(eye->position(), {1, 0, 0});

  // The same value again: the object counts the set (physics reads the count), the placement
  // and what was worked out from it stay good.
  const uint32_t version = pet->transformVersion(), placed = eye->placementVersion();
  pet->setRotation(pet->rotation());
  pet->setPosition(pet->position());
  pet->setLocalScale(pet->localScale());
  EXPECT_EQ(pet->transformVersion(), version + 3);
  EXPECT_EQ(eye->placementVersion(), placed);
  expectNear(eye->position(), {1, 0, 0});
}

// A setter handed the quaternion it was last set from skips the work; one handed it after the
// rotation changed by another way (the other setter, a copy placed at another turn) must not.
TEST(Transform, RotationsSetAgainAfterAnotherChangeTakeEffect) {
  eng::World w;
  const eng::Quat turned = eng::fromEuler({0, 90, 0}) * 2.0f;  // not of unit length
  const eng::Ref pet = w.create("pet");
  pet->setRotation(turned);
  pet->setLocalRotation(eng::Quat(1, 0, 0, 0));
  pet->setRotation(turned);
  expectNear(pet->forward(), {1, 0, 0});

  const eng::Ref copy = w.instantiate(pet, Vec3(0), eng::Quat(1, 0, 0, 0));
  expectNear(copy->forward(), {0, 0, 1});
  copy->setRotation(turned);
  expectNear(copy->forward(), {1, 0, 0});

  // A part's world rotation is worked out when first asked for after each new placement.
  const eng::Ref part = w.create("part", copy);
  expectNear(part->forward(), {1, 0, 0});
  copy->setRotation(eng::Quat(1, 0, 0, 0));
  expectNear(part->position(), {0, 0, 0});
  expectNear(part->forward(), {0, 0, 1});
}

struct Watcher : eng::Behaviour {
  int seen = 0, unseen = 0;
  void onVisible() override { ++seen; }
  void onInvisible() override { ++unseen; }
};

TEST(Visibility, CallbacksOnEnteringAndLeavingTheView) {
  eng::World w;
  w.create("cam")->add<eng::Camera>();  // at the origin looking along +z
  auto thing = w.create("thing");
  thing->setPosition({0, 0, 10});
  auto* sprite = thing->add<eng::SpriteRenderer>();
  (void)sprite;
  auto* watch = thing->add<Watcher>();
  w.frame(0.016f);
  EXPECT_EQ(watch->seen, 1);
  // Moving alone reports nothing to the test yet; visibility is checked after the next frame.
  thing->setPosition({999, 999, 999});  // hidden by moving far away
  w.frame(0.016f);
  EXPECT_EQ(watch->unseen, 1);
  thing->setPosition({0, 0, -10});  // behind the camera
  w.frame(0.016f);
  // Going from one unseen place to another is no new event, so the count stays at 1.
  EXPECT_EQ(watch->seen, 1);
  thing->setPosition({0, 0, 10});
  w.frame(0.016f);
  EXPECT_EQ(watch->seen, 2);
  thing->setActive(false);
  w.frame(0.016f);
  EXPECT_EQ(watch->unseen, 2) << "an inactive object is seen by nobody";
  thing->setActive(true);
  w.frame(0.016f);
  // Activating it again in front of the camera counts as a fresh entry into view.
  EXPECT_EQ(watch->seen, 3);
}

}  // namespace
