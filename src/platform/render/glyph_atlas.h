#pragma once
// Glyphs rasterised once by the host's font library and packed into one coverage bitmap (one
// byte a pixel), which the renderer uploads as a texture. A glyph is drawn from the atlas ever
// after.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/render/glyph_rasteriser.h"

namespace render {

struct Glyph {
  eng::Vec4 uv{0};    // u0, v0 (top left), u1, v1 (bottom right) in the atlas
  eng::Vec2 size{0};  // pixels of the cell (the cell spans the font's full line height)
  float offsetX = 0;  // pixels from the pen position to the cell's left edge
  float advance = 0;  // pixels the pen moves on
};

// The CJK font of the fonts-wqy-microhei package; it covers Latin as well.
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Where the game looks when that one is missing: the other CJK package the setup installs
// (fonts-wqy-zenhei).
inline constexpr const char* kFallbackFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;     // square atlas, pixels
  static constexpr int kPixelSize = 48;  // rasterised height: sharp on a phone-sized view

  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // False with a reason when the font can't be opened; glyphs is the host's rasteriser.
  bool open(GlyphRasteriserFactory glyphs, const std::string& fontFile, std::string& error);
  // The first of the files that opens; false with every reason when none does.
  bool openFirst(GlyphRasteriserFactory glyphs, const std::vector<std::string>& fontFiles,
                 std::string& error);
  bool isOpen() const { return font_ != nullptr; }

  // The glyph of a code point, rasterised on first use; a character the font lacks shows
  // as '?'. Null without a font.
  const Glyph* glyph(char32_t c);
  float lineHeight() const { return float(lineHeight_); }

  std::vector<uint8_t> pixels;  // kSize * kSize coverage, rows from the top
  int dirtyTop = kSize;         // rows [dirtyTop, dirtyBottom) changed since the last upload
  int dirtyBottom = 0;
  int epoch = 0;          // bumped when a full atlas is cleared; layouts made before are stale
  size_t rasterised = 0;  // glyphs rasterised so far, for tests and the counter

  void markUploaded() { dirtyTop = kSize, dirtyBottom = 0; }

 private:
  bool place(int w, int h, int& x, int& y);
  void clear();
  const Glyph* rasterise(char32_t c);

  std::unique_ptr<GlyphRasteriser> font_;
  int lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace render
