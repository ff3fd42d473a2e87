// Glyphs in the browser: stb_truetype from the font file in the page's data. Cells follow the
// desktop's: the font's full line height tall, the baseline at the ascent, the pen's left at
// offsetX.
#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/web/stb_glyph_rasteriser.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace web {

namespace {

using render::GlyphBitmap;

class StbGlyphRasteriser : public render::GlyphRasteriser {
 public:
  StbGlyphRasteriser(std::vector<unsigned char> bytes, int pixelSize) : bytes_(std::move(bytes)) {
    const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
    ok_ = offset >= 0 && stbtt_InitFont(&font_, bytes_.data(), offset);
    if (!ok_) return;
    scale_ = stbtt_ScaleForMappingEmToPixels(&font_, float(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
    ascent_ = int(std::ceil(ascent * scale_));
    lineHeight_ = ascent_ + int(std::ceil(-descent * scale_));
  }
  bool ok() const { return ok_; }

  int lineHeight() const override { return lineHeight_; }
  bool provides(char32_t c) override { return stbtt_FindGlyphIndex(&font_, int(c)) != 0; }

  GlyphBitmap rasterise(char32_t c) override {
    const int glyph = stbtt_FindGlyphIndex(&font_, int(c));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font_, glyph, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font_, glyph, scale_, scale_, &x0, &y0, &x1, &y1);
    GlyphBitmap out;
    out.advance = std::round(advance * scale_);
    const int left = std::min(0, x0);
    out.offsetX = float(left);
    if (x1 <= x0 || y1 <= y0) return out;  // a space: it only moves the pen
    out.width = std::max(int(out.advance), x1) - left;
    out.height = lineHeight_;
    out.coverage.assign(size_t(out.width) * out.height, 0);
    // Clipped to the cell, as a glyph reaching past the line's ascent or descent is on desktop.
    const int top = std::max(0, ascent_ + y0), bottom = std::min(lineHeight_, ascent_ + y1);
    if (bottom <= top) return out;
    std::vector<unsigned char> box(size_t(x1 - x0) * (y1 - y0));
    stbtt_MakeGlyphBitmap(&font_, box.data(), x1 - x0, y1 - y0, x1 - x0, scale_, scale_, glyph);
    for (int y = top; y < bottom; ++y)
      std::copy_n(&box[size_t(y - ascent_ - y0) * (x1 - x0)], x1 - x0,
                  &out.coverage[size_t(y) * out.width + (x0 - left)]);
    return out;
  }

 private:
  std::vector<unsigned char> bytes_;
  stbtt_fontinfo font_{};
  bool ok_ = false;
  float scale_ = 1;
  int ascent_ = 0, lineHeight_ = 0;
};

}  // namespace

std::unique_ptr<render::GlyphRasteriser> openStbGlyphRasteriser(const std::string& fontFile, int pixelSize,
                                                                std::string& error) {
  std::ifstream in(fontFile, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) {
    error = "can't read the font " + fontFile;
    return nullptr;
  }
  auto font = std::make_unique<StbGlyphRasteriser>(std::move(bytes), pixelSize);
  if (!font->ok()) {
    error = "can't read the font " + fontFile + ": not a TrueType font";
    return nullptr;
  }
  return font;
}

}  // namespace web
