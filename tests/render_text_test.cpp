// Texts: the glyph atlas and the layout cache.
#include <gtest/gtest.h>

#include "platform/desktop/sdl_glyph_rasteriser.h"
#include "platform/render/text_layout.h"

namespace {

TEST(GlyphAtlasFonts, AMissingFontFallsBackToTheNextCjkFontAndNoneIsAnError) {
  render::GlyphAtlas atlas;
  std::string error;
  EXPECT_TRUE(atlas.openFirst(desktop::openSdlGlyphRasteriser,
                              {"/nonexistent/font.ttc", render::kFallbackFonts[0]}, error))
      << error;
  EXPECT_NE(atlas.glyph(U'暂'), nullptr);
  render::GlyphAtlas none;
  EXPECT_FALSE(
      none.openFirst(desktop::openSdlGlyphRasteriser, {"/nonexistent/a.ttc", "/nonexistent/b.ttc"}, error));
  EXPECT_NE(error.find("/nonexistent/a.ttc"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/b.ttc"), std::string::npos) << error;
}

struct TextTest : ::testing::Test {
  render::GlyphAtlas atlas;
  render::TextLayoutCache cache{atlas};
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(atlas.open(desktop::openSdlGlyphRasteriser, render::kDefaultFont, error)) << error;
  }
};

TEST_F(TextTest, UnchangedTextIsNeitherRasterisedNorLaidOutAgain) {
  const render::TextLayout& first = cache.layout("暂无广告 ok", eng::TextAlign::Center);
  EXPECT_EQ(first.quads.size(), 6u);  // the space takes no quad
  const size_t glyphs = atlas.rasterised, builds = cache.builds;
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
  for (int frame = 0; frame < 400; ++frame) {
    cache.layout("kept", eng::TextAlign::Left);
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextTest, AlignmentPlacesLinesAgainstTheOrigin) {
  const auto& left = cache.layout("ab\nabcd", eng::TextAlign::Left);
  const auto& right = cache.layout("ab\nabcd", eng::TextAlign::Right);
  const auto& centre = cache.layout("ab\nabcd", eng::TextAlign::Center);
  EXPECT_EQ(left.size.y, 2);
  const float lineWidth = left.size.x;
  EXPECT_GT(left.quads[0].center.x, 0);
  EXPECT_GT(left.quads[0].center.y, left.quads[2].center.y) << "the first line is on top";
  EXPECT_LT(right.quads.back().center.x, 0);
  EXPECT_NEAR(right.quads.back().center.x + right.quads.back().size.x * 0.5f, 0, lineWidth * 0.1f);
  EXPECT_NEAR(centre.quads[2].center.x + centre.quads[5].center.x, 0, 0.05f) << "abcd centred";
}

TEST_F(TextTest, CharactersTheFontLacksShowAsQuestionMarks) {
  const auto& unknown = cache.layout("\U0010FFFD", eng::TextAlign::Left);
  const auto& question = cache.layout("?", eng::TextAlign::Left);
  ASSERT_EQ(unknown.quads.size(), 1u);
  EXPECT_EQ(unknown.quads[0].uv, question.quads[0].uv);
}

}  // namespace
