// Shaping, one path for every script: the glyphs a few words come out as, by their names in the
// fonts from Debian, in visual order (left to right on the screen).
#include <gtest/gtest.h>
#include <hb.h>

#include <string>
#include <vector>

#include "platform/render/glyph_atlas.h"
#include "platform/render/text_shaper.h"

namespace {

struct Shaping : ::testing::Test {
  render::FontSet fonts;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fonts.open(render::defaultFonts(), error)) << error;
  }
  std::string nameOf(const render::ShapedGlyph& g) const {
    char name[64] = "";
    hb_font_get_glyph_name(fonts.shaper(g.font), g.glyph, name, sizeof name);
    return name;
  }
  std::vector<std::string> names(const std::u32string& text) const {
    std::vector<std::string> out;
    for (const render::ShapedGlyph& g : render::shapeLine(fonts, text).glyphs) out.push_back(nameOf(g));
    return out;
  }
};

TEST_F(Shaping, ArabicLettersTakeTheirJoiningFormsRightToLeft) {
  // beh, yeh, teh: beh's initial form on the right, yeh's medial, teh's final on the left (the
  // font names them after their presentation forms).
  const render::ShapedLine line = render::shapeLine(fonts, U"بيت");
  EXPECT_TRUE(line.rightToLeft);
  EXPECT_EQ(names(U"بيت"), (std::vector<std::string>{"uniFE96", "uniFEF4", "uniFE91"}));
  EXPECT_EQ(names(U"ب"), std::vector<std::string>{"uni0628"}) << "a letter on its own stays isolated";
  EXPECT_EQ(names(U"تت"), (std::vector<std::string>{"uniFE96", "uniFE97"})) << "teh final, teh initial";
}

TEST_F(Shaping, ANumberInAnArabicTextReadsLeftToRightAtTheTextsEnd) {
  // "20 coins" in Arabic: the number comes after the word in reading order, so to its left,
  // and its digits still read left to right.
  const std::vector<std::string> glyphs = names(U"عملة 20");
  ASSERT_GE(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0], "two");
  EXPECT_EQ(glyphs[1], "zero");
  EXPECT_EQ(glyphs[2], "space");
  const std::vector<std::string> inLatin = names(U"Coins 20");
  EXPECT_EQ(std::vector<std::string>(inLatin.end() - 2, inLatin.end()),
            (std::vector<std::string>{"two", "zero"}));
}

TEST_F(Shaping, VietnameseStackedMarksSitOnTheirLetter) {
  // ệ typed as e + dot below + circumflex comes out as the font's own stacked letter, as the
  // precomposed character does; ờ the same with horn and grave.
  EXPECT_EQ(names(U"Vie\u0323\u0302t"), names(U"Việt"));
  EXPECT_EQ(names(U"Việt")[2], "uni1EC7");
  EXPECT_EQ(names(U"ngu\u031Bo\u031B\u0300i")[3], "uni1EDD");
  // A mark the letter has no composed glyph for is placed on it, not beside it.
  const render::ShapedLine q = render::shapeLine(fonts, U"q\u0302");
  ASSERT_EQ(q.glyphs.size(), 2u);
  EXPECT_LT(q.glyphs[1].x + q.glyphs[1].inkLeft, q.glyphs[0].x + q.glyphs[0].inkRight);
  EXPECT_GT(q.glyphs[1].y + q.glyphs[1].inkBottom, 0.3f) << "above the x height";
}

TEST_F(Shaping, EachScriptTakesItsFontWithinOneLabel) {
  const render::ShapedLine line = render::shapeLine(fonts, U"Hi Мир 开始 سلام");
  EXPECT_EQ(line.missing, 0);
  std::vector<int> used;
  for (const render::ShapedGlyph& g : line.glyphs)
    if (used.empty() || used.back() != g.font) used.push_back(g.font);
  // Latin and Cyrillic from Noto Sans, the ideographs from the CJK font, Arabic from Noto Sans
  // Arabic, which reads right to left at the end of a left-to-right line.
  EXPECT_EQ(used.front(), 0);
  EXPECT_NE(std::find(used.begin(), used.end(), 1), used.end());
  EXPECT_NE(std::find(used.begin(), used.end(), 2), used.end());
  EXPECT_EQ(used.back(), 1);
}

}  // namespace
