// Physics: contacts, triggers, layers, ray casts, code-moved bodies, activity and crowd separation.
#include "platform/physics.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/world.h"

namespace {

using eng::Collider;
using eng::ColliderShape;
using eng::Contact;
using eng::GameObject;
using eng::Ref;
using eng::Rigidbody;
using eng::Vec3;

// Writes down every physics callback its object gets.
struct Recorder : eng::Behaviour {
  std::vector<Contact> contacts;
  // The colliders are kept as plain pointers and compared by identity, so they mean something only
  // while their objects exist.
  std::vector<Collider*> entered;
  std::vector<Collider*> stayed;
  std::function<void(const Contact&)> react;  // runs inside onContact
  void onContact(const Contact& c) override {
    // The contact is stored before react runs, so it is counted even when react takes the objects
    // out of play.
    contacts.push_back(c);
    if (react) react(c);
  }
  void onTriggerEnter(Collider& other) override { entered.push_back(&other); }
  void onTriggerStay(Collider& other) override { stayed.push_back(&other); }
};

// Gives each test a world of its own and helpers to fill it. Tests place objects, run steps with
// frames() and then read what the recorders heard. Default shapes reach 0.5 from their centre, so
// a sphere and a box touch when their centres are less than 1 apart along an axis.
class PhysicsTest : public ::testing::Test {
 protected:
  eng::World world;
  // Refers into world, so it must be declared after it: members are initialised in the order of
  // their declaration.
  eng::PhysicsWorld& physics = world.physics();

  // An object with a collider; body is "static", "kinematic" or "dynamic".
  GameObject& make(const std::string& name, Vec3 at, ColliderShape shape, const std::string& body) {
    GameObject& o = *world.create(name);
    o.setPosition(at);
    Collider* c = o.add<Collider>();
    c->shape = shape;
    // A collider without a Rigidbody is what makes an object static. Gravity is switched off for
    // the others, so they stay where a test puts them unless it turns gravity on.
    if (body != "static") {
      Rigidbody* r = o.add<Rigidbody>();
      r->isKinematic = body == "kinematic";
      r->useGravity = false;
    }
    o.add<Recorder>();
    return o;
  }
  // Works for objects that hold a Recorder. make() adds one, pet() does not.
  static Recorder& rec(GameObject& o) { return *o.get<Recorder>(); }
  static Collider* col(GameObject& o) { return o.get<Collider>(); }
  // A frame of 0.02 s is one physics step, which is what lets the tests count events: three frames
  // inside a trigger give three onTriggerStay calls.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(0.02f);
  }
};

// At z -0.8 the sphere reaches -0.3 and so overlaps the wall's face at -0.5. Four steps of lasting
// overlap must still bring one contact to each side.
TEST_F(PhysicsTest, ContactIsDeliveredOnceAtBeginToBothSides) {
  GameObject& mover = make("mover", {0, 0, -3}, ColliderShape::Sphere, "kinematic");
  GameObject& wall = make("wall", {0, 0, 0}, ColliderShape::Box, "static");
  frames(2);
  EXPECT_TRUE(rec(mover).contacts.empty());

  mover.setPosition({0, 0, -0.8f});
  frames(4);
  ASSERT_EQ(rec(mover).contacts.size(), 1u);
  ASSERT_EQ(rec(wall).contacts.size(), 1u);
  // Each side is told about the other one: the mover gets the wall's object and collider, the wall
  // gets the mover's.
  EXPECT_EQ(rec(mover).contacts[0].other, wall.ref());
  EXPECT_EQ(rec(mover).contacts[0].collider, col(wall));
  EXPECT_EQ(rec(wall).contacts[0].other, mover.ref());
  EXPECT_EQ(rec(wall).contacts[0].collider, col(mover));
  EXPECT_NEAR(rec(mover).contacts[0].point.z, -0.5f, 0.2f);

  // Parting and touching again is a new contact.
  mover.setPosition({0, 0, -3});
  // A step has to run while the two are apart. Without it the physics would see one unbroken touch
  // and report nothing new.
  frames(1);
  mover.setPosition({0, 0, -0.8f});
  frames(1);
  EXPECT_EQ(rec(mover).contacts.size(), 2u);
}

// Disabling a behaviour doesn't cut it off from physics callbacks, whereas deactivating its object
// takes the object out of the physics altogether.
TEST_F(PhysicsTest, DisabledBehavioursStillHearTouchesAndTriggers) {
  GameObject& sleeper = make("sleeper", {0, 0, 0}, ColliderShape::Box, "static");
  rec(sleeper).setEnabled(false);  // dormant until something wakes it
  GameObject& mover = make("mover", {0, 0, -3}, ColliderShape::Sphere, "kinematic");
  GameObject& zone = make("zone", {5, 0, 0}, ColliderShape::Box, "static");
  col(zone)->isTrigger = true;
  rec(zone).setEnabled(false);
  frames(1);
  mover.setPosition({0, 0, -0.8f});
  frames(2);
  EXPECT_EQ(rec(sleeper).contacts.size(), 1u);
  mover.setPosition({5, 0, 0});
  frames(2);
  EXPECT_EQ(rec(zone).entered.size(), 1u);
  sleeper.setActive(false);
  // The mover leaves while the sleeper is inactive, so the touch after the sleeper returns is a
  // fresh one and brings its count to 2.
  mover.setPosition({0, 0, -3});
  frames(1);
  sleeper.setActive(true);
  mover.setPosition({0, 0, -0.8f});
  frames(2);
  EXPECT_EQ(rec(sleeper).contacts.size(), 2u) << "active again, it hears the next touch";
}

// The part has a collider but no body of its own, so it belongs to the carrier's Rigidbody. Both
// objects hear the contact; the wall sees the carrier as the other object and the part's collider
// as the thing touched. The part reaches z 2.5 and the wall begins at 2.4.
TEST_F(PhysicsTest, ContactReachesTheRigidbodyObjectOfAChildCollider) {
  GameObject& carrier = *world.create("carrier");
  carrier.add<Rigidbody>()->isKinematic = true;
  auto& carrierRec = *carrier.add<Recorder>();
  GameObject& part = *world.create("part", carrier.ref());
  part.setLocalPosition({0, 0, 2});
  part.add<Collider>()->shape = ColliderShape::Sphere;
  auto& partRec = *part.add<Recorder>();
  GameObject& wall = make("wall", {0, 0, 2.9f}, ColliderShape::Box, "static");
  frames(1);
  ASSERT_EQ(carrierRec.contacts.size(), 1u);
  ASSERT_EQ(partRec.contacts.size(), 1u);
  ASSERT_EQ(rec(wall).contacts.size(), 1u);
  EXPECT_EQ(rec(wall).contacts[0].other, carrier.ref());
  EXPECT_EQ(rec(wall).contacts[0].collider, col(part));
}

TEST_F(PhysicsTest, StaticSolidsNeverTouchButAStaticTriggerSeesThem) {
  GameObject& a = make("a", {0, 0, 0}, ColliderShape::Box, "static");
  GameObject& b = make("b", {0.5f, 0, 0}, ColliderShape::Box, "static");
  GameObject& zone = make("zone", {0, 0, 0.5f}, ColliderShape::Box, "static");
  col(zone)->isTrigger = true;
  frames(2);
  EXPECT_TRUE(rec(a).contacts.empty());
  // Both boxes overlap the zone, so two steps give two enters and four stays. Box b hears of the
  // zone once per step as well.
  EXPECT_EQ(rec(zone).entered.size(), 2u);
  EXPECT_EQ(rec(zone).stayed.size(), 4u);
  EXPECT_EQ(rec(b).stayed, (std::vector<Collider*>{col(zone), col(zone)}));
}

// The step that brings the enter brings a stay too, so three steps inside make one enter and three
// stays on each side. The zone reaches 2 from its centre, well short of the visitor at -6. Once
// the visitor has left, neither count grows.
TEST_F(PhysicsTest, TriggerEntersOnceThenStaysEveryStepOnBothSides) {
  GameObject& zone = make("zone", {0, 0, 0}, ColliderShape::Box, "static");
  col(zone)->isTrigger = true;
  col(zone)->size = Vec3(4);
  GameObject& visitor = make("visitor", {0, 0, -6}, ColliderShape::Sphere, "kinematic");
  frames(1);
  EXPECT_TRUE(rec(zone).entered.empty());

  visitor.setPosition({0, 0, 0});
  frames(3);
  EXPECT_EQ(rec(zone).entered, std::vector<Collider*>{col(visitor)});
  EXPECT_EQ(rec(visitor).entered, std::vector<Collider*>{col(zone)});
  EXPECT_EQ(rec(zone).stayed.size(), 3u);
  EXPECT_EQ(rec(visitor).stayed.size(), 3u);
  EXPECT_TRUE(rec(zone).contacts.empty()) << "a trigger overlap is not a contact";

  visitor.setPosition({0, 0, -6});
  frames(2);
  EXPECT_EQ(rec(zone).stayed.size(), 3u);
  EXPECT_EQ(rec(zone).entered.size(), 1u);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhetherBodiesTouch) {
  struct Case {
    int layerA, layerB;
    bool cleared;  // the pair is cleared in the matrix
    size_t contacts;
  } cases[] = {{0, 0, false, 1}, {3, 7, false, 1}, {3, 7, true, 0}, {5, 5, true, 0}, {3, 8, true, 1}};
  for (const Case& c : cases) {
    eng::World w;
    w.physics().setLayerCollision(3, 7, !c.cleared);
    w.physics().setLayerCollision(5, 5, !c.cleared);
    GameObject& a = *w.create("a");
    a.layer = c.layerA;
    a.add<Collider>()->shape = ColliderShape::Sphere;
    a.add<Rigidbody>()->isKinematic = true;
    auto& r = *a.add<Recorder>();
    GameObject& b = *w.create("b");
    b.layer = c.layerB;
    b.setPosition({0.5f, 0, 0});
    b.add<Collider>();
    w.frame(0.02f);
    EXPECT_EQ(r.contacts.size(), c.contacts)
        << c.layerA << " with " << c.layerB << (c.cleared ? " cleared" : "");
    // The matrix query has to agree with what the step did: one contact where the layers collide,
    // none where they don't.
    EXPECT_EQ(w.physics().layersCollide(c.layerA, c.layerB), c.contacts == 1);
  }
}

// The two shapes overlap from the start and neither moves. Changing the layer alone must first
// hold the contact back and then, at the next step, let it begin.
TEST_F(PhysicsTest, LayerChangedByCodeAppliesAtTheNextStep) {
  physics.setLayerCollision(0, 9, false);
  GameObject& a = make("a", {0, 0, 0}, ColliderShape::Sphere, "kinematic");
  make("b", {0.5f, 0, 0}, ColliderShape::Box, "static");
  a.layer = 9;
  frames(2);
  EXPECT_TRUE(rec(a).contacts.empty());
  a.layer = 0;
  frames(1);
  EXPECT_EQ(rec(a).contacts.size(), 1u);
}

// No frame has run when the rays are cast, so queries must find colliders that were only just
// created. The distances run to the near surface: 5 - 0.5 = 4.5 for the box and 10 - 0.5 = 9.5 for
// the sphere.
TEST_F(PhysicsTest, RaycastFindsTheNearestColliderWithinReach) {
  GameObject& nearBox = make("near", {0, 0, 5}, ColliderShape::Box, "static");
  nearBox.layer = 2;
  GameObject& zone = make("zone", {0, 0, 10}, ColliderShape::Sphere, "static");
  col(zone)->isTrigger = true;
  struct Case {
    Vec3 direction;
    float reach;
    uint32_t mask;
    const char* expected;  // nullptr: a miss
    float distance;
  } cases[] = {
      {{0, 0, 1}, 100, ~0u, "near", 4.5f},
      {{0, 0, 2}, 100, ~0u, "near", 4.5f},         // the direction need not be unit length
      {{0, 0, 1}, 4.4f, ~0u, nullptr, 0},          // too short
      {{0, 0, -1}, 100, ~0u, nullptr, 0},          // nothing behind
      {{0, 1, 0}, 100, ~0u, nullptr, 0},           // nothing above
      {{0, 0, 1}, 100, ~(1u << 2), "zone", 9.5f},  // masked out: the trigger behind it
      {{0, 0, 0}, 100, ~0u, nullptr, 0},           // no direction
  };
  for (const Case& c : cases) {
    auto hit = physics.raycast({0, 0, 0}, c.direction, c.reach, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << "reach " << c.reach;
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit->object->name(), c.expected);
    EXPECT_EQ(hit->collider, col(*hit->object));
    EXPECT_NEAR(hit->distance, c.distance, 0.05f);
    // The ray starts at the origin and the hits lie on the z axis, so the point's z equals the
    // distance.
    EXPECT_NEAR(hit->point.z, c.distance, 0.05f);
  }
  // Triggers count as hits too, and the list is expected with the nearer object first.
  auto all = physics.raycastAll({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object, nearBox.ref());
  EXPECT_EQ(all[1].object, zone.ref());
}

// A ray hit names the object that holds the collider, here the child "front", and not the object
// with the Rigidbody. The contact callbacks differ in this: their other is the body's object.
TEST_F(PhysicsTest, RaycastNamesTheChildColliderOfABody) {
  GameObject& carrier = *world.create("carrier");
  carrier.add<Rigidbody>()->isKinematic = true;
  GameObject& front = *world.create("front", carrier.ref());
  front.setLocalPosition({0, 0, 3});
  front.add<Collider>();
  GameObject& back = *world.create("back", carrier.ref());
  back.setLocalPosition({0, 0, 6});
  back.add<Collider>();
  auto hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, front.ref());
  EXPECT_EQ(hit->collider, col(front));
}

TEST_F(PhysicsTest, TransformsSetByCodeMoveEveryKindOfBody) {
  for (const char* kind : {"static", "kinematic", "dynamic"}) {
    eng::World w;
    GameObject& o = *w.create(kind);
    o.add<Collider>();
    if (std::string(kind) != "static") {
      Rigidbody* r = o.add<Rigidbody>();
      r->isKinematic = std::string(kind) == "kinematic";
      r->useGravity = false;
    }
    // This step gives the physics the object at its old place, so what follows tests a move and
    // not a first placement.
    w.frame(0.02f);
    o.setPosition({20, 0, 0});
    o.setEulerAngles({0, 45, 0});
    // The rays are cast before the next step. The new position must already count for queries, and
    // the old one must no longer be hit.
    EXPECT_TRUE(w.physics().raycast({20, 5, 0}, {0, -1, 0}, 10)) << kind;
    EXPECT_FALSE(w.physics().raycast({0, 5, 0}, {0, -1, 0}, 10)) << kind;
    w.frame(0.02f);
    // The step after the move must not write the body's earlier position or rotation back over the
    // values set by code.
    EXPECT_NEAR(o.position().x, 20, 1e-3f) << kind;
    EXPECT_NEAR(o.eulerAngles().y, 45, 1e-2f) << kind;
  }
}

// The floor is 1 thick and centred at -0.5, so its top is at 0 and the ball comes to rest with its
// centre at 0.5. Three seconds cover the fall and the settling. With its rotation frozen the ball
// keeps its turn of 30.
TEST_F(PhysicsTest, DynamicBodyFallsAndRestsOnAStaticFloor) {
  GameObject& floor = *world.create("floor");
  floor.setLocalScale({20, 1, 20});
  floor.setPosition({0, -0.5f, 0});
  floor.add<Collider>();
  GameObject& ball = *world.create("ball");
  ball.setPosition({0, 3, 0});
  ball.setEulerAngles({0, 30, 0});
  ball.add<Collider>()->shape = ColliderShape::Sphere;
  Rigidbody& body = *ball.add<Rigidbody>();
  body.freezeRotation = true;
  frames(150);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_NEAR(body.velocity.y, 0, 0.05f);
  EXPECT_NEAR(ball.eulerAngles().y, 30, 1e-2f);
}

// A piece dropped into a spot, as scenery is: once it rests neither side moves, and the zone must
// go on seeing it every step until code moves the zone away, and see it anew when moved back.
TEST_F(PhysicsTest, AStaticTriggerKeepsSeeingABodyAtRestUntilEitherMoves) {
  GameObject& floor = *world.create("floor");
  floor.setLocalScale({20, 1, 20});
  floor.setPosition({0, -0.5f, 0});
  floor.add<Collider>();
  GameObject& zone = make("zone", {0, 1.6f, 0}, ColliderShape::Box, "static");  // clear of the floor
  col(zone)->isTrigger = true;
  // The zone spans heights 0.1 to 3.1. It holds the crate both where it is dropped and at rest
  // between 0 and 1, so the whole fall is a single enter.
  col(zone)->size = Vec3(3);
  GameObject& crate = make("crate", {0, 2, 0}, ColliderShape::Box, "dynamic");
  crate.get<Rigidbody>()->useGravity = true;
  crate.get<Rigidbody>()->freezeRotation = true;
  frames(200);  // fallen, rested and asleep
  ASSERT_NEAR(crate.position().y, 0.5f, 0.05f);
  // Taken as a base, so the checks below count only the stays of the steps that follow.
  const size_t stays = rec(zone).stayed.size();
  frames(10);
  EXPECT_EQ(rec(zone).stayed.size(), stays + 10);
  EXPECT_EQ(rec(zone).entered.size(), 1u);

  zone.setPosition({6, 1.6f, 0});
  frames(3);
  // At x 6 the zone begins at 4.5 and is clear of the crate, so three steps add no stays.
  EXPECT_EQ(rec(zone).stayed.size(), stays + 10);
  zone.setPosition({0, 1.6f, 0});
  frames(3);
  EXPECT_EQ(rec(zone).entered.size(), 2u);
  // The zone's return brings a new enter and one stay for each of the three steps, hence 10 + 3.
  EXPECT_EQ(rec(zone).stayed.size(), stays + 13);

  // The crate pushed out by code is seen leaving too, then nudged back, coming in again.
  crate.setPosition({0, 0.5f, 6});
  // At z 6 the crate is outside the zone, which ends at 1.5, but still on the floor, which reaches
  // to 10.
  frames(3);
  EXPECT_EQ(rec(zone).stayed.size(), stays + 13);
  crate.setPosition({0, 0.5f, 0});
  frames(3);
  EXPECT_EQ(rec(zone).entered.size(), 3u);
  EXPECT_NEAR(crate.position().y, 0.5f, 0.05f);
}

// The faller drops more than 1 in half a second while the floater stays exactly where it was.
// Gravity then turns to +z during the run, and the floater, at rest until now, must start moving:
// half of 9.81 times 0.25 is about 1.2.
TEST_F(PhysicsTest, GravityPullsOnlyTheBodiesThatUseIt) {
  GameObject& floater = make("floater", {0, 0, 0}, ColliderShape::Sphere, "dynamic");
  GameObject& faller = make("faller", {5, 0, 0}, ColliderShape::Sphere, "dynamic");
  faller.get<Rigidbody>()->useGravity = true;
  frames(25);
  EXPECT_EQ(floater.position(), Vec3(0));
  EXPECT_LT(faller.position().y, -1);

  physics.gravity = {0, 0, 9.81f};
  floater.get<Rigidbody>()->useGravity = true;
  frames(25);
  EXPECT_GT(floater.position().z, 1);
  EXPECT_EQ(floater.position().y, 0);
}

TEST_F(PhysicsTest, ScaleGrowsTheShape) {
  GameObject& o = make("o", {0, 0, 0}, ColliderShape::Sphere, "static");
  o.setLocalScale({1, 4, 1});  // a sphere takes the largest axis
  auto hit = physics.raycast({0, 0, -10}, {0, 0, 1}, 20);
  ASSERT_TRUE(hit);
  // Only y is scaled, yet the sphere grows in every direction: radius 0.5 times 4 is 2, so the ray
  // along z hits at 10 - 2 = 8.
  EXPECT_NEAR(hit->distance, 8, 0.05f);
}

// A body's shape follows its object's scale at every change, back to an earlier scale too; on a
// separation body as well, whose parts the sync checks only when the scale moved.
TEST_F(PhysicsTest, ScaleGrowsABodysShapeAtEveryChange) {
  for (const char* body : {"kinematic", "dynamic", "separation"}) {
    eng::World w;
    w.physics().setSeparationLayer(8, true);
    GameObject& o = *w.create(body);
    // What makes this one a separation body is its layer together with a Rigidbody that isn't
    // kinematic.
    if (std::string(body) == "separation") o.layer = 8;
    o.add<Collider>()->shape = ColliderShape::Sphere;
    Rigidbody* r = o.add<Rigidbody>();
    r->isKinematic = std::string(body) == "kinematic";
    r->useGravity = false;
    // The hits are expected at 9.5, 8, 9 and 9.5. Going down again and back to the first scale
    // would reveal a shape that only grows or one kept from an earlier size.
    for (float scale : {1.0f, 4.0f, 2.0f, 1.0f}) {
      o.setLocalScale(Vec3(scale));
      w.frame(0.02f);
      auto hit = w.physics().raycast({0, 0, -10}, {0, 0, 1}, 20);
      ASSERT_TRUE(hit) << body << " at " << scale;
      EXPECT_NEAR(hit->distance, 10 - 0.5f * scale, 0.05f) << body << " at " << scale;
    }
  }
}

TEST_F(PhysicsTest, InactiveOrDisabledCollidersLeaveAndReturn) {
  // Four ways to take the same body out of the physics: through its object, its parent, its
  // collider or its Rigidbody. Each must have the same effect.
  const std::vector<std::pair<const char*, std::function<void(GameObject&, bool)>>> ways = {
      {"object", [](GameObject& o, bool on) { o.setActive(on); }},
      {"parent", [](GameObject& o, bool on) { o.parent()->setActive(on); }},
      {"collider", [](GameObject& o, bool on) { o.get<Collider>()->setEnabled(on); }},
      {"rigidbody", [](GameObject& o, bool on) { o.get<Rigidbody>()->setEnabled(on); }},
  };
  for (const auto& [way, setOn] : ways) {
    eng::World w;
    GameObject& holder = *w.create("holder");
    GameObject& o = *w.create("o", holder.ref());
    o.add<Collider>()->shape = ColliderShape::Sphere;
    o.add<Rigidbody>()->isKinematic = true;
    auto& r = *o.add<Recorder>();
    GameObject& wall = *w.create("wall");
    wall.setPosition({0, 0, 0.8f});
    wall.add<Collider>();
    w.frame(0.02f);
    ASSERT_EQ(r.contacts.size(), 1u) << way;

    setOn(o, false);
    // Asked before any step has run, so a query must respect the switch at once. The same goes for
    // the query after switching back on.
    EXPECT_EQ(w.physics().raycastAll({0, 0, -5}, {0, 0, 1}, 20).size(), 1u)
        << way << ": only the wall is left";
    // A step without the object ends the first touch; that is why its return counts as a second
    // contact although nothing has moved.
    w.frame(0.02f);
    setOn(o, true);
    EXPECT_EQ(w.physics().raycastAll({0, 0, -5}, {0, 0, 1}, 20).size(), 2u) << way;
    w.frame(0.02f);
    EXPECT_EQ(r.contacts.size(), 2u) << way << ": coming back while touching is a new contact";
  }
}

TEST_F(PhysicsTest, ObjectsDeactivatedInACallbackGetNoLaterEvents) {
  GameObject& hunter = make("hunter", {0, 0, 0}, ColliderShape::Sphere, "kinematic");
  // Radius 1.5 reaches both prey at x 1 and -1, so two contacts are due in the same step. The prey
  // are 2 apart and don't touch each other.
  col(hunter)->radius = 1.5f;
  GameObject& prey1 = make("prey1", {1, 0, 0}, ColliderShape::Sphere, "kinematic");
  GameObject& prey2 = make("prey2", {-1, 0, 0}, ColliderShape::Sphere, "kinematic");
  // The first contact takes both prey out of play at once.
  rec(hunter).react = [&](const Contact&) {
    for (GameObject* p : {&prey1, &prey2}) {
      p->setActive(false);
      world.destroy(p->ref());
    }
  };
  int preyHeard = 0;
  rec(prey1).react = rec(prey2).react = [&](const Contact&) { ++preyHeard; };
  frames(1);
  // The second contact of the step was already due when the first callback removed its partner,
  // and it must be dropped.
  EXPECT_EQ(rec(hunter).contacts.size(), 1u);
  // Only a prey whose turn came before the hunter's can have heard of it.
  EXPECT_LE(preyHeard, 1);
  EXPECT_EQ(world.objectCount(), 1u);
  frames(2);
  EXPECT_EQ(rec(hunter).contacts.size(), 1u);
  // The ray runs through all three starting places, so a collider left behind by a prey would show
  // up as an extra hit.
  EXPECT_EQ(physics.raycastAll({-5, 0, 0}, {1, 0, 0}, 10).size(), 1u);
}

TEST_F(PhysicsTest, DestroyingBothSidesInsideTheCallbackIsSafe) {
  GameObject& a = make("a", {0, 0, 0}, ColliderShape::Sphere, "dynamic");
  GameObject& b = make("b", {0.5f, 0, 0}, ColliderShape::Box, "static");
  // The callback removes the object it runs on as well as its partner, and the step must finish,
  // and two more run, with both gone. Afterwards the test asks only the world, since a and b no
  // longer refer to living objects.
  rec(a).react = [&](const Contact& c) {
    world.destroy(c.other);
    world.destroy(a.ref());
  };
  frames(3);
  EXPECT_EQ(world.objectCount(), 0u);
  (void)b;
  EXPECT_FALSE(physics.raycast({-5, 0, 0}, {1, 0, 0}, 10));
}

// Adds pets: small spheres with a Rigidbody on a separation layer. The physics pushes overlapping
// pets apart instead of simulating them like other dynamic bodies.
class SeparationTest : public PhysicsTest {
 protected:
  static constexpr int kPetLayer = 8;
  // Runs before the test body, so the layer is marked before the first pet is created.
  void SetUp() override { physics.setSeparationLayer(kPetLayer, true); }
  GameObject& pet(Vec3 at, int layer = kPetLayer) {
    GameObject& o = *world.create("pet");
    o.layer = layer;
    o.setPosition(at);
    Collider* c = o.add<Collider>();
    c->shape = ColliderShape::Sphere;
    // Two pets just touch when their centres are 0.6 apart; the expected distances below rest on
    // this.
    c->radius = 0.3f;
    Rigidbody* r = o.add<Rigidbody>();
    r->mass = 0.1f;
    r->freezeRotation = true;
    return o;
  }
  // Compares every pair, which is fine for the few pets used here. With fewer than two pets it
  // returns 1e9.
  static float closest(const std::vector<GameObject*>& pets) {
    float best = 1e9f;
    for (size_t i = 0; i < pets.size(); ++i)
      for (size_t j = i + 1; j < pets.size(); ++j)
        best = std::min(best, glm::distance(pets[i]->position(), pets[j]->position()));
    return best;
  }
};

TEST_F(SeparationTest, PetsOnOneSpotSpreadUntilNoneOverlap) {
  std::vector<GameObject*> pets;
  // All centres coincide, so there is no line between two pets to push along, and the separation
  // has to find directions of its own.
  for (int i = 0; i < 30; ++i) pets.push_back(&pet({2, 0, 3}));
  frames(10);
  // Slightly less than the full 0.6, leaving room for a small overlap after ten steps.
  EXPECT_GT(closest(pets), 0.58f);
  for (GameObject* p : pets) EXPECT_NEAR(p->position().y, 0, 1e-4f) << "no gravity on separation bodies";
}

// Pets a and b are 0.4 apart and so overlap by 0.2. One step removes all of it, half from each
// side, which takes a to x -0.1.
TEST_F(SeparationTest, OnlyOverlappingPetsOnCollidingLayersMove) {
  physics.setSeparationLayer(9, true);
  physics.setLayerCollision(kPetLayer, 9, false);
  GameObject& a = pet({0, 0, 0});
  GameObject& b = pet({0.4f, 0, 0});
  GameObject& far = pet({5, 0, 0});
  GameObject& other = pet({5.2f, 0, 0}, 9);  // overlaps far, on a layer that doesn't meet it
  GameObject& heavy = pet({0, 0, 10});
  GameObject& light = pet({0.4f, 0, 10});
  frames(1);
  heavy.get<Rigidbody>()->mass = 0.3f;  // set by code after the body was made
  // The first step has already pushed this pair apart with equal masses, so both go back to their
  // starting places before the new mass is tried.
  heavy.setPosition({0, 0, 10});
  light.setPosition({0.4f, 0, 10});
  EXPECT_NEAR(glm::distance(a.position(), b.position()), 0.6f, 1e-3f);
  EXPECT_NEAR(a.position().x, -0.1f, 1e-3f) << "equal masses share the push";
  EXPECT_EQ(far.position(), Vec3(5, 0, 0));
  EXPECT_EQ(other.position(), Vec3(5.2f, 0, 0));
  frames(1);
  // Each moves in proportion to the other's mass. Of the overlap of 0.2 the heavy one takes 0.1 /
  // 0.4, that is 0.05, and the light one 0.15, ending at 0.55.
  EXPECT_NEAR(heavy.position().x, -0.05f, 1e-3f) << "the lighter one moves more";
  EXPECT_NEAR(light.position().x, 0.55f, 1e-3f);
}

TEST_F(SeparationTest, APileMeetsOnlyThePetsItTouchesInHeight) {
  // One spot of ground, three heights: the two low pets overlap, the high one touches neither,
  // and a box up at its height finds only it.
  GameObject& low = pet({1, 0, 1});
  GameObject& mid = pet({1.1f, 0.4f, 1});
  GameObject& high = pet({1, 3, 1});
  // The box spans heights 3 to 4. The high pet reaches up to 3.3 and touches it; the mid pet ends
  // at 0.7.
  GameObject& perch = make("perch", {1, 3.5f, 1}, ColliderShape::Box, "kinematic");
  frames(1);
  EXPECT_NEAR(glm::distance(low.position(), mid.position()), 0.6f, 1e-3f);
  EXPECT_EQ(high.position(), Vec3(1, 3, 1));
  ASSERT_EQ(rec(perch).contacts.size(), 1u);
  EXPECT_EQ(rec(perch).contacts[0].other, high.ref());
}

TEST_F(SeparationTest, BodiesLeavingAndComingBackLeaveTheOthersWorking) {
  // Three overlapping pairs of pets and three dynamic bodies; the first of each leaves the
  // world, so the last one takes its place in the step's lists.
  std::vector<GameObject*> firsts, seconds, bodies;
  // The groups stand 10 apart, so each pair of pets meets only its own partner. The bodies have no
  // gravity and sink at their set speed of 1.
  for (int i = 0; i < 3; ++i) {
    firsts.push_back(&pet({10.0f * float(i), 0, 0}));
    seconds.push_back(&pet({10.0f * float(i) + 0.3f, 0, 0}));
    GameObject& b = make("body", {10.0f * float(i), 5, 10}, ColliderShape::Sphere, "dynamic");
    b.get<Rigidbody>()->velocity = {0, -1, 0};
    bodies.push_back(&b);
  }
  frames(1);
  // The first step has pushed the pairs to 0.6, so the partners are moved back to 0.3 to overlap
  // again.
  for (int i = 0; i < 3; ++i) seconds[i]->setPosition(firsts[i]->position() + Vec3(0.3f, 0, 0));
  firsts[0]->setActive(false);
  bodies[0]->setActive(false);
  const Vec3 alone = seconds[0]->position();
  const float stopped = bodies[0]->position().y;
  frames(1);
  EXPECT_EQ(seconds[0]->position(), alone) << "no partner left to push it";
  for (int i = 1; i < 3; ++i) {
    EXPECT_NEAR(glm::distance(firsts[i]->position(), seconds[i]->position()), 0.6f, 1e-3f) << i;
    EXPECT_LT(bodies[i]->position().y, 5) << i;
  }
  EXPECT_EQ(bodies[0]->position().y, stopped);

  // The ones that moved into the freed places leave in turn.
  firsts[0]->setActive(true);
  bodies[0]->setActive(true);
  seconds[2]->setActive(false);
  bodies[2]->setActive(false);
  // firsts[2] has just lost its partner, so firsts[1] is placed beside it. That makes a new pair
  // from two pets whose neighbours have changed.
  firsts[1]->setPosition(firsts[2]->position() + Vec3(0, 0, 0.3f));
  const float parked = bodies[2]->position().y;
  frames(1);
  EXPECT_NEAR(glm::distance(firsts[0]->position(), seconds[0]->position()), 0.6f, 1e-3f);
  EXPECT_NEAR(glm::distance(firsts[1]->position(), firsts[2]->position()), 0.6f, 1e-3f);
  // The body sinks on from where it stopped, so its velocity has outlasted the time it was
  // inactive.
  EXPECT_LT(bodies[0]->position().y, stopped);
  EXPECT_EQ(bodies[2]->position().y, parked);
}

TEST_F(SeparationTest, PetsStillReportContactsWithOtherBodies) {
  GameObject& leader = make("leader", {0, 0.5f, 0}, ColliderShape::Box, "kinematic");
  GameObject& near = pet({0.6f, 0, 0});
  pet({3, 0, 0});
  // Wider than the crowd: found by testing every pet rather than through the grid.
  GameObject& ground = make("ground", {0, -0.6f, 0}, ColliderShape::Box, "static");
  // The ground's top lies at -0.1. Both pets reach down to -0.3 and touch it, while the leader's
  // underside at 0 stays clear, so two contacts are due.
  col(ground)->size = {1000, 1, 1000};
  frames(1);
  ASSERT_EQ(rec(leader).contacts.size(), 1u);
  EXPECT_EQ(rec(leader).contacts[0].other, near.ref());
  EXPECT_EQ(rec(ground).contacts.size(), 2u);
  EXPECT_EQ(leader.position(), Vec3(0, 0.5f, 0)) << "separation bodies push nobody";
  EXPECT_EQ(near.position(), Vec3(0.6f, 0, 0)) << "and nobody pushes them";
}

TEST_F(SeparationTest, PetsAreHitByRaysAndEnterTriggers) {
  GameObject& food = make("food", {0, 0, 5}, ColliderShape::Sphere, "static");
  col(food)->isTrigger = true;
  GameObject& p = pet({0, 0, 2});
  // pet() adds no Recorder, and the stays counted at the end need one.
  p.add<Recorder>();
  auto hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, p.ref());
  EXPECT_NEAR(hit->distance, 1.7f, 0.01f);
  // With the pet's layer masked out the ray goes on to the food trigger, whose near side is at
  // 4.5, so there is still a hit to read.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 10, ~(1u << kPetLayer))->object == p.ref());

  p.setPosition({0, 0, 5});
  frames(2);
  // The pet moves onto the food by code. Two steps give one enter on the food's side and two stays
  // on the pet's, as with other bodies.
  EXPECT_EQ(rec(food).entered, std::vector<Collider*>{col(p)});
  EXPECT_EQ(rec(p).stayed.size(), 2u);
}

}  // namespace
