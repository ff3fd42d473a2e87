// The view on screens of any shape: cameras keep the sides of a 9:16 framing on taller screens,
// and anchored interface objects keep to the screen's edges inside the safe area.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/screen_anchor.h"
#include "platform/world.h"

namespace {

// Half the width the camera sees at one unit ahead.
float halfWidth(const eng::Camera& c, eng::Vec2 screen) {
  const float aspect = screen.x / screen.y;
  return std::tan(glm::radians(c.verticalFieldOfView(aspect)) * 0.5f) * aspect;
}

TEST(CameraFraming, TallerScreensKeepTheSidesWiderOnesTheHeight) {
  eng::World w;
  auto* c = w.create("cam")->add<eng::Camera>();
  const float designed = halfWidth(*c, {540, 960});
  for (eng::Vec2 tall : {eng::Vec2(390, 844), eng::Vec2(412, 915), eng::Vec2(360, 840)}) {
    EXPECT_NEAR(halfWidth(*c, tall), designed, 1e-5f) << tall.x << "x" << tall.y;
    EXPECT_GT(c->verticalFieldOfView(tall.x / tall.y), c->fieldOfView);
  }
  for (eng::Vec2 wide : {eng::Vec2(768, 1024), eng::Vec2(844, 390)})
    EXPECT_EQ(c->verticalFieldOfView(wide.x / wide.y), c->fieldOfView);
  // A point at the right edge of the 9:16 view stays on screen, at its edge, on a tall one.
  c->gameObject().setPosition({0, 0, 0});
  const eng::Vec3 edge(designed * 10, 0, 10);
  const auto at = c->worldToScreen(edge, {390, 844});
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 390, 0.5f);
}

struct AnchorCase {
  eng::Vec2 screen;
  eng::Vec4 safe;  // left, top, right, bottom
};

TEST(ScreenAnchor, KeepsToItsCornerInsideTheSafeAreaOnEveryShape) {
  for (const AnchorCase& k : {AnchorCase{{540, 960}, eng::Vec4(0)}, AnchorCase{{390, 844}, {0, 47, 0, 34}},
                              AnchorCase{{412, 915}, {10, 0, 20, 0}}, AnchorCase{{844, 390}, eng::Vec4(0)}}) {
    eng::World w;
    w.screenSize = k.screen;
    w.safeArea = k.safe;
    const eng::Ref cam = w.create("cam");
    cam->add<eng::Camera>();
    const eng::Ref badge = w.create("badge", cam);
    badge->setLocalPosition({0, 0, 10});
    auto* anchor = badge->add<eng::ScreenAnchor>();
    anchor->edge = {-1, 1};  // top left
    anchor->margin = {0.5f, 0.5f};
    w.frame(0.016f);
    // Half a unit in from the safe area's corner: on screen, that many pixels from it.
    const auto at = cam->get<eng::Camera>()->worldToScreen(badge->position(), k.screen);
    ASSERT_TRUE(at);
    const auto inner =
        cam->get<eng::Camera>()->worldToScreen(badge->position() + eng::Vec3(-0.5f, 0.5f, 0), k.screen);
    EXPECT_NEAR(inner->x, k.safe.x, 0.5f) << k.screen.x << "x" << k.screen.y;
    EXPECT_NEAR(inner->y, k.screen.y - k.safe.y, 0.5f) << k.screen.x << "x" << k.screen.y;
    EXPECT_EQ(badge->localPosition().z, 10);
  }
}

TEST(ScreenAnchor, LeavesTheAxisWithoutAnEdgeAlone) {
  eng::World w;
  w.screenSize = {390, 844};
  const eng::Ref cam = w.create("cam");
  cam->add<eng::Camera>();
  const eng::Ref bar = w.create("bar", cam);
  bar->setLocalPosition({1.25f, 0, 10});
  bar->add<eng::ScreenAnchor>()->edge = {0, -1};
  w.frame(0.016f);
  bar->setLocalPosition(bar->localPosition() + eng::Vec3(-0.25f, 0, 0));  // code slides it sideways
  w.frame(0.016f);
  EXPECT_FLOAT_EQ(bar->localPosition().x, 1);
  const auto at = cam->get<eng::Camera>()->worldToScreen(bar->position(), w.screenSize);
  EXPECT_NEAR(at->y, 0, 0.5f);
}

}  // namespace
