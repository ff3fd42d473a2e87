/*
 * Reads the generated sprites pixel by pixel. The whole set is checked for size, coverage, soft
 * edges and a clear corner; the shapes meant for tinting must also be white, and a few known
 * pixels pin down how circle, ring and arrow are placed.
 */
#include "content/models/sprites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/menu_icons.h"

using namespace content::models;

namespace {

// Four bytes per pixel, row after row, with alpha as the fourth.
uint8_t alphaAt(const eng::Image& img, int x, int y) { return img.rgba[size_t((y * img.width + x) * 4 + 3)]; }

}  // namespace

TEST(Sprites, EverySpriteIsAWholeImageWithSoftEdges) {
  const std::vector<eng::SpriteRef> all{
      circleSprite(), ringSprite(), roundedRectSprite(), pillSprite(), speedIcon(),    shieldIcon(),
      crowdIcon(),    coinIcon(),   crownIcon(),         arrowIcon(),  joystickBase(), joystickStick(),
      playIcon(),     soundIcon(),  videoIcon(),         lockIcon(),   pawIcon(),      plusIcon(),
      closeIcon(),    checkIcon(),  giftIcon(),          starIcon()};
  for (const eng::SpriteRef& s : all) {
    SCOPED_TRACE(s->name);
    ASSERT_GT(s->width, 0);
    ASSERT_EQ(s->rgba.size(), size_t(s->width * s->height * 4));
    int opaque = 0, partial = 0;
    // Starting at 3 in steps of 4 visits the alpha bytes only.
    for (size_t i = 3; i < s->rgba.size(); i += 4) {
      opaque += s->rgba[i] == 255;
      partial += s->rgba[i] > 0 && s->rgba[i] < 255;
    }
    EXPECT_GT(opaque + partial, s->width * s->height / 10) << "mostly empty";
    EXPECT_GT(partial, 0) << "edges should be antialiased";
    EXPECT_EQ(alphaAt(*s, 0, 0), 0) << "corners stay clear";
  }
}

TEST(Sprites, TintableShapesArePureWhite) {
  for (const eng::SpriteRef& s :
       {circleSprite(), ringSprite(), roundedRectSprite(), pillSprite(), arrowIcon(), playIcon(), soundIcon(),
        videoIcon(), lockIcon(), pawIcon(), plusIcon(), closeIcon(), checkIcon()}) {
    for (size_t i = 0; i < s->rgba.size(); i += 4) {
      // A fully transparent pixel shows no colour, so its value is free. Soft edge pixels are
      // still checked, as a grey one would darken the tint.
      if (s->rgba[i + 3] == 0) continue;
      ASSERT_TRUE(s->rgba[i] == 255 && s->rgba[i + 1] == 255 && s->rgba[i + 2] == 255) << s->name;
    }
  }
}

TEST(Sprites, ShapesSitWhereExpected) {
  EXPECT_EQ(alphaAt(*circleSprite(), 64, 64), 255);
  EXPECT_EQ(alphaAt(*ringSprite(), 64, 64), 0) << "a ring is hollow";
  // Row 10, which lies within the band of the ring.
  EXPECT_EQ(alphaAt(*ringSprite(), 64, 64 - 54), 255);
  EXPECT_EQ(alphaAt(*arrowIcon(), 64, 12), 255) << "the arrow points up";
  EXPECT_EQ(alphaAt(*arrowIcon(), 12, 100), 0);
  EXPECT_EQ(circleSprite(), circleSprite());
}
