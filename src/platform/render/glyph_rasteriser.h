#pragma once
// One font at one pixel size, turning code points into coverage bitmaps. Each host brings its
// own font library as a GlyphRasteriserFactory (platform/host.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {

struct GlyphBitmap {
  int width = 0, height = 0;      // the cell: the font's full line height tall
  std::vector<uint8_t> coverage;  // width * height, rows from the top; empty for a blank glyph
  float offsetX = 0;              // pixels from the pen position to the cell's left edge
  float advance = 0;              // pixels the pen moves on
};

class GlyphRasteriser {
 public:
  virtual ~GlyphRasteriser() = default;
  virtual int lineHeight() const = 0;
  virtual bool provides(char32_t c) = 0;
  virtual GlyphBitmap rasterise(char32_t c) = 0;
};

// Opens a font file at a pixel size; null with a reason when the font can't be opened.
using GlyphRasteriserFactory = std::unique_ptr<GlyphRasteriser> (*)(const std::string& fontFile,
                                                                    int pixelSize, std::string& error);

}  // namespace render
