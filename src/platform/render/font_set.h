#pragma once
// The fonts of the texts, tried in order for each character, so one label can mix scripts: a
// character takes the first font that has it. FreeType reads the outlines and rasterises glyphs
// by index; HarfBuzz shapes with the same font files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace render {

struct GlyphBitmap {
  int width = 0, height = 0;      // pixels; 0 for a blank glyph
  std::vector<uint8_t> coverage;  // width * height, rows from the top
  int left = 0;                   // pixels from the pen to the first column
  int top = 0;                    // pixels from the baseline up to the first row
};

class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Opens every file that opens (a log line for each that doesn't); false with the reasons
  // when none does.
  bool open(const std::vector<std::string>& files, std::string& error);
  int count() const { return int(fonts_.size()); }

  // The first font with a glyph for c; -1 when none has one.
  int fontFor(char32_t c) const;
  hb_font_t* shaper(int font) const;
  float unitsPerEm(int font) const;
  GlyphBitmap rasterise(int font, uint32_t glyph, int emPixels);

 private:
  struct Font;
  struct Library;
  std::unique_ptr<Library> library_;
  std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace render
