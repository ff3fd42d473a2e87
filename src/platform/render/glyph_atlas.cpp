#include "platform/render/glyph_atlas.h"

#include <algorithm>

#include "platform/log.h"

namespace render {

namespace {
constexpr int kPadding = 2;  // pixels between cells, so filtering never bleeds a neighbour in
}  // namespace

bool GlyphAtlas::open(GlyphRasteriserFactory glyphs, const std::string& fontFile, std::string& error) {
  if (!glyphs) {
    error = "the host gave no glyph rasteriser";
    return false;
  }
  font_ = glyphs(fontFile, kPixelSize, error);
  if (!font_) return false;
  lineHeight_ = font_->lineHeight();
  pixels.assign(size_t(kSize) * kSize, 0);
  return true;
}

bool GlyphAtlas::openFirst(GlyphRasteriserFactory glyphs, const std::vector<std::string>& fontFiles,
                           std::string& error) {
  std::string reasons;
  for (const std::string& file : fontFiles) {
    std::string why;
    if (open(glyphs, file, why)) return true;
    reasons += (reasons.empty() ? "" : "; ") + why;
  }
  error = "no font for the texts (" + (fontFiles.empty() ? std::string("none given") : reasons) + ")";
  return false;
}

const Glyph* GlyphAtlas::glyph(char32_t c) {
  if (!font_) return nullptr;
  if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
  if (!font_->provides(c)) {
    if (c == U'?') return nullptr;
    const Glyph* fallback = glyph(U'?');
    if (!fallback) return nullptr;
    return &(glyphs_[c] = *fallback);
  }
  return rasterise(c);
}

const Glyph* GlyphAtlas::rasterise(char32_t c) {
  const GlyphBitmap bitmap = font_->rasterise(c);
  Glyph g;
  g.advance = bitmap.advance;
  g.offsetX = bitmap.offsetX;
  // Spaces come back as empty cells; they only move the pen and take no atlas room.
  if (bitmap.coverage.empty()) return &(glyphs_[c] = g);
  int x = 0, y = 0;
  if (!place(bitmap.width, bitmap.height, x, y)) {
    // Full: start again empty. Layouts notice the new epoch and fetch their glyphs anew.
    eng::debugLog("glyph atlas full; clearing it");
    clear();
    if (!place(bitmap.width, bitmap.height, x, y)) return nullptr;
  }
  for (int row = 0; row < bitmap.height; ++row)
    std::copy_n(&bitmap.coverage[size_t(row) * bitmap.width], bitmap.width,
                &pixels[size_t(y + row) * kSize + x]);
  g.size = {float(bitmap.width), float(bitmap.height)};
  g.uv = {float(x) / kSize, float(y) / kSize, float(x + bitmap.width) / kSize,
          float(y + bitmap.height) / kSize};
  dirtyTop = std::min(dirtyTop, y);
  dirtyBottom = std::max(dirtyBottom, y + bitmap.height);
  ++rasterised;
  return &(glyphs_[c] = g);
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  if (w + kPadding > kSize || h + kPadding > kSize) return false;
  if (shelfX_ + w + kPadding > kSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > kSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

void GlyphAtlas::clear() {
  glyphs_.clear();
  std::fill(pixels.begin(), pixels.end(), uint8_t(0));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  dirtyTop = 0;
  dirtyBottom = kSize;
  ++epoch;
}

}  // namespace render
