// The tap helper: the main camera's ray through the pointer, nearest collider first, within reach.
#include "platform/tapped_object.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace {

struct TapTest : ::testing::Test {
  eng::World w;
  // These members are initialised in order and call into w, so w has to stay declared above them.
  eng::Ref camera = w.create("camera");
  eng::Ref near = box("near", 5);
  eng::Ref far = box("far", 10);

  eng::Ref box(const char* name, float distance) {
    eng::Ref o = w.create(name);
    o->add<eng::Collider>()->shape = eng::ColliderShape::Box;
    o->setPosition({0, 0, distance});
    return o;
  }
  void SetUp() override {
    camera->add<eng::Camera>();
    camera->lookAt({0, 0, 1});
    w.frame(0);
    // The pointer is put where the centre of the near box appears on screen. The far box lies on
    // the same line of sight, so distance alone decides between them.
    w.input.pointer = *w.mainCamera()->worldToScreen({0, 0, 5}, w.screenSize);
  }
};

TEST_F(TapTest, ATapTouchesTheNearestColliderOnlyInTheFrameItWentDown) {
  w.input.pointerDown = w.input.pointerHeld = true;
  EXPECT_EQ(eng::tappedObject(w), near);
  w.input.pointerDown = false;  // still held a frame later
  EXPECT_TRUE(eng::tappedObject(w).isNull());
  EXPECT_EQ(eng::pointedObject(w), near);
}

TEST_F(TapTest, NothingBeyondReachOrWithoutACamera) {
  w.input.pointerDown = true;
  // A reach of 3 ends before the near box at 5.
  EXPECT_TRUE(eng::tappedObject(w, 3).isNull());
  w.destroy(near);
  w.frame(0);
  w.input.pointerDown = true;
  // With the near box gone, the same ray goes on to the box at 10.
  EXPECT_EQ(eng::tappedObject(w, 100), far);
  camera->get<eng::Camera>()->setEnabled(false);
  EXPECT_TRUE(eng::pointedObject(w).isNull());
}

}  // namespace
