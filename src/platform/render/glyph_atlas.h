#pragma once
// Glyphs rasterised once, by font, glyph index and pixel size, and packed into one coverage
// bitmap (one byte a pixel), which the renderer uploads as a texture. A glyph is drawn from the
// atlas ever after.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/render/font_set.h"

namespace render {

struct Glyph {
  eng::Vec4 uv{0};    // u0, v0 (top left), u1, v1 (bottom right) in the atlas
  eng::Vec2 size{0};  // pixels of the bitmap; 0 for a blank glyph
  float left = 0;     // pixels from the pen to the bitmap's left edge
  float top = 0;      // pixels from the baseline up to its top edge
};

// The fonts from Debian's packages, in the order characters try them: Noto Sans for Latin,
// Cyrillic and Vietnamese, Noto Sans Arabic, then the CJK font of fonts-wqy-microhei (and
// fonts-wqy-zenhei where that one is missing).
std::vector<std::string> defaultFonts();

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;  // square atlas, pixels

  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // False with a reason when none of the fonts opens.
  bool open(const std::vector<std::string>& fontFiles, std::string& error);
  bool isOpen() const { return fonts.count() > 0; }

  // A glyph at a size of emPixels pixels to the em, rasterised on first use; null when it
  // can't be (no room even in an empty atlas).
  const Glyph* glyph(int font, uint32_t index, int emPixels);

  FontSet fonts;
  std::vector<uint8_t> pixels;  // kSize * kSize coverage, rows from the top
  int dirtyTop = kSize;         // rows [dirtyTop, dirtyBottom) changed since the last upload
  int dirtyBottom = 0;
  int epoch = 0;          // bumped when a full atlas is cleared; layouts made before are stale
  size_t rasterised = 0;  // glyphs rasterised so far, for tests and the counter

  void markUploaded() { dirtyTop = kSize, dirtyBottom = 0; }

 private:
  bool place(int w, int h, int& x, int& y);
  void clear();

  std::unordered_map<uint64_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace render
