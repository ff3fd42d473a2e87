// Texts: the glyph atlas and the layout cache.
#include <gtest/gtest.h>

#include "platform/render/text_layout.h"

namespace {

// Exercises the glyph atlas, which rasterises characters from a list of fonts, and the layout
// cache, which turns a text, an alignment, an optional box and a pixel size into quads. The cache
// draws its glyphs from the atlas, and the counters rasterised and builds show whether either had
// to work again. Layout measures are in line heights, with y growing upwards and x measured from
// the origin the alignment sets.
TEST(GlyphAtlasFonts, AMissingFontIsSkippedAndNoneIsAnError) {
  render::GlyphAtlas atlas;
  std::string error;
  EXPECT_TRUE(atlas.open({"/nonexistent/font.ttc", render::defaultFonts().back()}, error)) << error;
  // The path that cannot be opened takes no slot, so the one font that opened has index 0, which
  // is what fontFor returns next.
  EXPECT_EQ(atlas.fonts.count(), 1);
  EXPECT_EQ(atlas.fonts.fontFor(U'暂'), 0);
  render::GlyphAtlas none;
  EXPECT_FALSE(none.open({"/nonexistent/a.ttc", "/nonexistent/b.ttc"}, error));
  // The error must name each path that was tried, not just the last.
  EXPECT_NE(error.find("/nonexistent/a.ttc"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/b.ttc"), std::string::npos) << error;
}

struct TextTest : ::testing::Test {
  render::GlyphAtlas atlas;
  // The cache is built from the atlas, so the atlas has to be declared before it.
  render::TextLayoutCache cache{atlas};
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(atlas.open(render::defaultFonts(), error)) << error;
  }
};

TEST_F(TextTest, UnchangedTextIsNeitherRasterisedNorLaidOutAgain) {
  const render::TextLayout& first = cache.layout("暂无广告 ok", eng::TextAlign::Center);
  EXPECT_EQ(first.quads.size(), 6u);  // the space takes no quad
  const size_t glyphs = atlas.rasterised, builds = cache.builds;
  // Empties the dirty range, so that only a glyph rasterised after this point could open it again.
  // An empty range has its top at or below its bottom.
  atlas.markUploaded();
  for (int frame = 0; frame < 10; ++frame) {
    cache.layout("暂无广告 ok", eng::TextAlign::Center);
    cache.endFrame();
  }
  EXPECT_EQ(atlas.rasterised, glyphs);
  EXPECT_EQ(cache.builds, builds);
  EXPECT_GE(atlas.dirtyTop, atlas.dirtyBottom) << "nothing new to upload";
  cache.layout("广告", eng::TextAlign::Center);  // known glyphs, new text: laid out, not rasterised
  EXPECT_EQ(atlas.rasterised, glyphs);
  EXPECT_EQ(cache.builds, builds + 1);
}

TEST_F(TextTest, LayoutsUnusedForAWhileAreForgotten) {
  cache.layout("old", eng::TextAlign::Left);
  // "old" is never asked for again while "kept" is used every frame, so age alone decides which is
  // dropped. The test only fixes that this happens within 400 frames.
  for (int frame = 0; frame < 400; ++frame) {
    cache.layout("kept", eng::TextAlign::Left);
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextTest, AlignmentPlacesLinesAgainstTheOrigin) {
  // The three references are read after later layout calls, so adding an entry must not move or
  // drop the earlier ones.
  const auto& left = cache.layout("ab\nabcd", eng::TextAlign::Left);
  const auto& right = cache.layout("ab\nabcd", eng::TextAlign::Right);
  const auto& centre = cache.layout("ab\nabcd", eng::TextAlign::Center);
  EXPECT_EQ(left.size.y, 2);
  const float lineWidth = left.size.x;
  // Quads follow the text and the line break takes none: 0 and 1 are the first line, 2 to 5 are
  // "abcd".
  EXPECT_GT(left.quads[0].center.x, 0);
  EXPECT_GT(left.quads[0].center.y, left.quads[2].center.y) << "the first line is on top";
  EXPECT_LT(right.quads.back().center.x, 0);
  EXPECT_NEAR(right.quads.back().center.x + right.quads.back().size.x * 0.5f, 0, lineWidth * 0.1f);
  // Quads 2 and 5 are the outer letters "a" and "d". Around a centre at 0 their positions mirror
  // each other, so the sum is close to 0.
  EXPECT_NEAR(centre.quads[2].center.x + centre.quads[5].center.x, 0, 0.05f) << "abcd centred";
}

TEST_F(TextTest, CharactersNoFontHasAreCountedAsMissing) {
  EXPECT_EQ(cache.layout("\U0010FFFD", eng::TextAlign::Left).missing, 1);
  // The count belongs to one layout, so the character missed above does not show here.
  EXPECT_EQ(cache.layout("Прием 暂 مرحبا Việt", eng::TextAlign::Left).missing, 0)
      << "each script finds its font";
}

// The right edge of the ink, and the left, in line heights.
float rightOf(const render::TextLayout& l) {
  // Starts below any real position so that the first quad replaces it. A layout without quads
  // returns this start value.
  float x = -1e9f;
  for (const auto& q : l.quads) x = std::max(x, q.center.x + q.size.x * 0.5f);
  return x;
}
float leftOf(const render::TextLayout& l) {
  float x = 1e9f;
  for (const auto& q : l.quads) x = std::min(x, q.center.x - q.size.x * 0.5f);
  return x;
}

TEST_F(TextTest, ATextTooWideForItsBoxShrinksALittleOrWraps) {
  const auto& free = cache.layout("Regarder la vidéo", eng::TextAlign::Center);
  const float width = free.size.x;
  // The box is lower than two lines, so wrapping is no way out: the line shrinks to 0.9, and its
  // height with it.
  const auto& snug = cache.layout("Regarder la vidéo", eng::TextAlign::Center, {width * 0.9f, 1.2f});
  EXPECT_NEAR(snug.scale, 0.9f, 0.02f) << "shrunk, on one line";
  EXPECT_NEAR(snug.size.y, 0.9f, 0.02f);
  const auto& narrow = cache.layout("Regarder la vidéo", eng::TextAlign::Center, {width * 0.6f, 3});
  // The size already includes the scale. Dividing by it gives the height in unscaled lines, and
  // more than 1.5 means at least two.
  EXPECT_GT(narrow.size.y / narrow.scale, 1.5f) << "wrapped";
  EXPECT_GT(narrow.scale, 0.8f);
  for (const auto* l : {&snug, &narrow}) {
    EXPECT_LE(rightOf(*l) - leftOf(*l), l == &snug ? width * 0.9f + 0.02f : width * 0.6f + 0.02f);
  }
  const auto& low = cache.layout("Regarder\nla\nvidéo", eng::TextAlign::Left, {0, 1});
  EXPECT_LE(low.size.y, 1.0f) << "three lines shrunk into a box one line high";
  // One word offers no place to break, so only the scale can make it fit.
  const auto& word = cache.layout("Достижения", eng::TextAlign::Left, {1, 1});
  EXPECT_LE(rightOf(word), 1.02f) << "a single word too long shrinks until it fits";
  EXPECT_GE(leftOf(word), -0.02f);
}

TEST_F(TextTest, RightToLeftTextsMirrorTheirAlignmentInsideTheBox) {
  const auto& latin = cache.layout("Play", eng::TextAlign::Left, {6, 1});
  // For a right-to-left text, Left means the side where reading starts. The box runs from 0 to 6,
  // so the ink ends at 6.
  const auto& arabic = cache.layout("العب", eng::TextAlign::Left, {6, 1});
  EXPECT_FALSE(latin.rightToLeft);
  EXPECT_TRUE(arabic.rightToLeft);
  EXPECT_NEAR(leftOf(latin), 0, 0.1f) << "from the box's left edge";
  EXPECT_NEAR(rightOf(arabic), 6, 0.1f) << "from the box's right edge";
  const auto& centred = cache.layout("العب", eng::TextAlign::Center, {6, 1});
  EXPECT_NEAR(leftOf(centred) + rightOf(centred), 0, 0.05f) << "a centred text stays centred";
}

TEST_F(TextTest, GlyphsAreRasterisedAtLeastAsBigAsDrawn) {
  EXPECT_EQ(cache.layout("Hi", eng::TextAlign::Left, {0, 0}, 30).emPixels,
            28);  // 30 px a line: 25.6 to the em
  // 90 / 1.1724 is about 76.8 pixels to the em, so 80 is big enough. Below, 8 pixels a line needs
  // about 6.8 and gets 10.
  EXPECT_EQ(cache.layout("Hi", eng::TextAlign::Left, {0, 0}, 90).emPixels, 80);
  EXPECT_EQ(cache.layout("Hi", eng::TextAlign::Left, {0, 0}, 8).emPixels, 10);
  const auto& shrunk = cache.layout("Hello there", eng::TextAlign::Left, {2, 1}, 90);
  EXPECT_LT(shrunk.emPixels, 80) << "a text shrunk into its box takes a smaller size";
  // The em size really drawn is 76.8 times the scale. The raster size must not fall below it, or
  // the glyphs would be magnified.
  EXPECT_GE(float(shrunk.emPixels), 90 / 1.1724f * shrunk.scale);
}

}  // namespace
