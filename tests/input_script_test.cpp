// Timed input scripts drive the pointer, the joystick and keys.
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/virtual_joystick.h"
#include "platform/world.h"

namespace {

// Drives the world's input from a parsed script or by setting its fields, then reads back the
// pointer, keys and axes. parse() returns nothing for bad text and explains why in its error
// argument. apply() takes the time reached, not a step, and plays the events due by then. The
// joystick tests run a frame after each change of input, because the pad reads the input and moves
// its parts in its frame step.
TEST(InputScript, RejectsUnknownEventsWithTheLine) {
  std::string error;
  EXPECT_FALSE(eng::InputScript::parse("1 tap 10 10\n2 dance\n", error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(eng::InputScript::parse("1 key escape\n", error));
}

TEST(InputScript, TapLastsOneFrameAndJoystickStays) {
  eng::World w;
  std::string error;
  auto s = eng::InputScript::parse(
      "# steer right, then tap\n0.1 joystick 1 0\n0.2 tap 100 200\n0.3 key back\n", error);
  ASSERT_TRUE(s) << error;
  // Only the joystick event at 0.1 is due; the tap at 0.2 waits for the next call.
  s->apply(w, 0.15f);
  EXPECT_EQ(w.input.keyAxes, eng::Vec2(1, 0));
  s->apply(w, 0.2f);
  EXPECT_TRUE(w.input.pointerDown);
  EXPECT_EQ(w.input.pointer, eng::Vec2(100, 200));
  w.frame(0.016f);
  // No event is due at 0.25. This call is here to let go of the tap, which has now lasted its one
  // frame.
  s->apply(w, 0.25f);
  EXPECT_FALSE(w.input.pointerHeld);
  s->apply(w, 0.3f);
  EXPECT_TRUE(w.input.keyDown(eng::Key::Back));
  EXPECT_TRUE(s->finished());
}

TEST(InputScript, TapOnANamedObjectHitsItsScreenPoint) {
  eng::World w;
  w.create("cam")->add<eng::Camera>();
  auto button = w.create("b_play");
  button->setPosition({0, 0, 5});
  std::string error;
  auto s = eng::InputScript::parse("0 tap b_play\n", error);
  ASSERT_TRUE(s);
  s->apply(w, 0);
  // The button lies straight ahead of a camera at the origin, so it appears at the middle of the
  // 540 x 960 screen.
  EXPECT_NEAR(w.input.pointer.x, 270, 0.5f);
  EXPECT_NEAR(w.input.pointer.y, 480, 0.5f);
}

TEST(VirtualJoystick, PointerDragAndKeysDeflectTheSameAxes) {
  eng::World w;
  auto pad = w.create("pad");
  auto* j = pad->add<eng::VirtualJoystick>();
  j->base = w.create("base");
  j->stick = w.create("stick");
  j->reach = 100;
  w.input.pressPointer({200, 200});
  // This frame makes the pressed point the base of the drag. Without it the pointer would already
  // be at its end position when the pad first saw it, with no drag to measure.
  w.frame(0.016f);
  w.input.pointer = {200, 400};  // dragged far up: clamped to full deflection
  w.frame(0.016f);
  EXPECT_NEAR(w.input.axis("Vertical"), 1, 1e-5);
  EXPECT_NEAR(w.input.axis("Horizontal"), 0, 1e-5);
  const eng::Vec3 offset = j->stick->position() - j->base->position();
  // The pointer moved 200 but the stick stops at the reach of 100, which is also why the axis
  // reads 1 and not 2.
  EXPECT_NEAR(offset.y, 100, 1e-3);
  w.input.releasePointer();
  w.input.keyAxes = {-1, 0};
  w.frame(0.016f);
  EXPECT_NEAR(w.input.axis("Horizontal"), -1, 1e-5);
  w.input.keyAxes = {0, 0};
  w.frame(0.016f);
  EXPECT_EQ(w.input.axis("Horizontal"), 0);
  EXPECT_EQ(w.input.axis("Vertical"), 0);
}

TEST(VirtualJoystick, LetGoReturnsToRestAndKeysSteerFromThere) {
  eng::World w;
  auto* j = w.create("pad")->add<eng::VirtualJoystick>();
  j->base = w.create("base");
  j->stick = w.create("stick");
  j->rest = {0.5f, 1.0f / 6};  // of the default 540 x 960 screen: (270, 160)
  w.input.pressPointer({100, 700});
  w.frame(0.016f);
  // A press brings the base to the finger, wherever the rest position is.
  EXPECT_NEAR(j->base->position().y, 700, 1e-3);
  w.input.releasePointer();
  w.frame(0.016f);
  for (const auto& part : {j->base, j->stick}) {
    EXPECT_NEAR(part->position().x, 270, 1e-3);
    EXPECT_NEAR(part->position().y, 160, 1e-3);
  }
  w.input.keyAxes = {1, 0};
  w.frame(0.016f);
  EXPECT_NEAR(j->base->position().x, 270, 1e-3);
  // Keys push the stick a full reach to the side while the base stays at rest, so the pad shows
  // them like a drag.
  EXPECT_NEAR(j->stick->position().x, 270 + j->reach, 1e-3);
}

TEST(VirtualJoystick, HiddenWhilePaused) {
  eng::World w;
  auto* j = w.create("pad")->add<eng::VirtualJoystick>();
  j->base = w.create("base");
  auto* ring = j->base->add<eng::ScreenCircle>();
  w.time.timeScale = 0;
  // Frames keep running at time scale 0, and the pad needs them to hide its ring and, later, to
  // show it again.
  w.frame(0.016f);
  EXPECT_FALSE(ring->enabled());
  w.time.timeScale = 1;
  w.frame(0.016f);
  EXPECT_TRUE(ring->enabled());
}

}  // namespace
