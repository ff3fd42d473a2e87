/*
 * Turns one line of text into glyphs placed left to right in em, and finds the reading direction
 * of a text. shapeLine gets an embedding level for each character from FriBidi, runsOf cuts the
 * text where font or level changes, and toVisualOrder rearranges the runs before HarfBuzz shapes
 * them one by one. A single pen carries on from run to run, so their order must be settled before
 * the first is shaped.
 */
#include "platform/render/text_shaper.h"

#include <fribidi/fribidi.h>
#include <hb.h>

#include <algorithm>

namespace render {

namespace {

// A stretch of characters that share a font and a level. start and length index the line's text,
// which stays in logical order while the runs are moved.
struct Run {
  size_t start = 0, length = 0;
  int font = 0;
  FriBidiLevel level = 0;
};

// Marks and joiners take the font of the letter before them, so a base and its marks shape
// together.
bool followsItsBase(char32_t c) {
  const hb_unicode_general_category_t g = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
  // The two joiners are format characters, which the mark categories leave out, so they are named
  // by code point.
  return g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == 0x200C || c == 0x200D;
}

std::vector<Run> runsOf(const FontSet& fonts, const std::u32string& text,
                        const std::vector<FriBidiLevel>& levels) {
  std::vector<Run> runs;
  int previous = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    // A mark at the very start has no base, so it looks up a font of its own.
    int font = previous >= 0 && followsItsBase(text[i]) ? previous : fonts.fontFor(text[i]);
    // A character no font has shapes in the font before it, as that font's missing-glyph box.
    if (font < 0) font = std::max(previous, 0);
    previous = font;
    // The level must match as well as the font, since a run is shaped in one direction.
    if (!runs.empty() && runs.back().font == font && runs.back().level == levels[i]) {
      ++runs.back().length;
    } else {
      runs.push_back({i, 1, font, levels[i]});
    }
  }
  return runs;
}

// The runs in visual order: from the highest level down to the lowest odd one, every stretch of
// runs at that level or above turns round.
void toVisualOrder(std::vector<Run>& runs) {
  if (runs.empty()) return;
  int high = 0, lowOdd = 1000;
  for (const Run& r : runs) {
    high = std::max(high, int(r.level));
    if (r.level % 2) lowOdd = std::min(lowOdd, int(r.level));
  }
  // Runs A B C D at levels 0 1 2 1: level 2 turns C alone, level 1 turns B C D into D C B, giving
  // A D C B. Without an odd level lowOdd stays 1000 and nothing moves.
  for (int level = high; level >= lowOdd && level > 0; --level)
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < runs.size() && runs[end].level >= level) ++end;
      std::reverse(runs.begin() + long(i), runs.begin() + long(end));
      i = end;
    }
}

}  // namespace

Direction baseDirection(const std::u32string& text) {
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), FriBidiStrIndex(text.size()),
                         types.data());
  // A text with no strong letter, the empty one included, gives neither direction, hence Auto.
  const FriBidiParType d = fribidi_get_par_direction(types.data(), FriBidiStrIndex(text.size()));
  return d == FRIBIDI_PAR_RTL   ? Direction::RightToLeft
         : d == FRIBIDI_PAR_LTR ? Direction::LeftToRight
                                : Direction::Auto;
}

ShapedLine shapeLine(const FontSet& fonts, const std::u32string& text, Direction direction) {
  ShapedLine out;
  if (text.empty() || fonts.count() == 0) return out;
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  const auto length = FriBidiStrIndex(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars, length, types.data());
  fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  FriBidiParType base = direction == Direction::RightToLeft   ? FRIBIDI_PAR_RTL
                        : direction == Direction::LeftToRight ? FRIBIDI_PAR_LTR
                                                              : FRIBIDI_PAR_ON;
  // FriBidi writes the direction it settled on back into base, which is how Auto is resolved for
  // rightToLeft below. A result of 0 means it failed, and every character is then put at level 0,
  // left to right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
  out.rightToLeft = base == FRIBIDI_PAR_RTL;

  std::vector<Run> runs = runsOf(fonts, text, levels);
  toVisualOrder(runs);
  hb_buffer_t* buffer = hb_buffer_create();
  float pen = 0;
  for (const Run& run : runs) {
    hb_buffer_clear_contents(buffer);
    // The whole line goes in as context, so letters join across a change of font or direction.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()),
                        unsigned(run.start), int(run.length));
    // Clearing the buffer dropped the last run's direction and script. The direction is set before
    // the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_font_t* font = fonts.shaper(run.font);
    hb_shape(font, buffer, nullptr, 0);
    const float em = 1 / fonts.unitsPerEm(run.font);
    unsigned count = 0;
    // HarfBuzz returns a right-to-left run already in visual order, so the pen adds up advances
    // the same way for both directions.
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
      ShapedGlyph g;
      g.font = run.font;
      g.glyph = info[i].codepoint;
      g.x = pen + float(pos[i].x_offset) * em;
      g.y = float(pos[i].y_offset) * em;
      hb_glyph_extents_t ink{};
      if (hb_font_get_glyph_extents(font, g.glyph, &ink)) {
        g.inkLeft = float(ink.x_bearing) * em;
        g.inkRight = float(ink.x_bearing + ink.width) * em;
        g.inkTop = float(ink.y_bearing) * em;
        // The height is negative with y up: at 1000 units per em, a bearing of 700 and a height of
        // -900 give a top of 0.7 and a bottom of -0.2.
        g.inkBottom = float(ink.y_bearing + ink.height) * em;
      }
      pen += float(pos[i].x_advance) * em;
      out.missing += g.glyph == 0;
      out.glyphs.push_back(g);
    }
  }
  hb_buffer_destroy(buffer);
  out.advance = pen;
  return out;
}

}  // namespace render
