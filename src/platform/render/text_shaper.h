#pragma once
// One line of text as positioned glyphs, the same way for every script: FriBidi splits it into
// runs of one direction and puts them in visual order, each character takes the first font that
// has it, and HarfBuzz shapes every run (joining forms, marks stacked on their bases).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/font_set.h"

namespace render {

struct ShapedGlyph {
  int font = 0;
  uint32_t glyph = 0;  // index in the font
  float x = 0, y = 0;  // em from the line's start and its baseline to the glyph's origin, y up
  float inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;  // em, from the glyph's origin
};

enum class Direction { Auto, LeftToRight, RightToLeft };

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;  // left to right
  float advance = 0;                // em the pen moves over the whole line
  int missing = 0;                  // characters no font has a glyph for (drawn as a box)
  bool rightToLeft = false;         // the line's base direction
};

// The base direction of a text: that of its first letter with a strong direction.
Direction baseDirection(const std::u32string& text);

// text holds no line break; Auto takes the direction of the text's first strong letter.
ShapedLine shapeLine(const FontSet& fonts, const std::u32string& text, Direction direction = Direction::Auto);

}  // namespace render
