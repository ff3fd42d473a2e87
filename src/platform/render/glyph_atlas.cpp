/*
 * Looks a glyph up by font, index and size, and on a miss rasterises it, finds it room on the page
 * and copies its coverage there. The rows touched widen a dirty range that lasts until
 * markUploaded resets it. When the page is full, everything is dropped and the epoch goes up, so
 * positions and pointers handed out before no longer count.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <filesystem>

#include "platform/log.h"

namespace render {

namespace {
constexpr int kPadding = 2;  // pixels between cells, so filtering never bleeds a neighbour in

// Font in the top 8 bits, size in the next 24, glyph index in the low 32: font 1, size 32, index 5
// gives 0x0100002000000005.
uint64_t keyOf(int font, uint32_t index, int emPixels) {
  return uint64_t(uint32_t(font) & 0xFF) << 56 | uint64_t(uint32_t(emPixels) & 0xFFFFFF) << 32 | index;
}
}  // namespace

std::vector<std::string> defaultFonts() {
  std::vector<std::string> files = {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"};
  const char* cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  files.push_back(std::filesystem::exists(cjk) ? cjk : "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc");
  return files;
}

bool GlyphAtlas::open(const std::vector<std::string>& fontFiles, std::string& error) {
  if (!fonts.open(fontFiles, error)) return false;
  pixels.assign(size_t(kSize) * kSize, 0);
  return true;
}

// The pointer survives later insertions, since an unordered_map does not move its elements, but
// not a clear().
const Glyph* GlyphAtlas::glyph(int font, uint32_t index, int emPixels) {
  if (!isOpen()) return nullptr;
  const uint64_t key = keyOf(font, index, emPixels);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  const GlyphBitmap bitmap = fonts.rasterise(font, index, emPixels);
  Glyph g;
  g.left = float(bitmap.left);
  g.top = float(bitmap.top);
  // Spaces come back empty; they only move the pen and take no atlas room.
  if (bitmap.coverage.empty()) return &(glyphs_[key] = g);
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
  return &(glyphs_[key] = g);
}

// Fills shelves from left to right, each as tall as its tallest cell: on an empty page a 20x30
// glyph lands at (0, 0) and moves shelfX_ to 22, then a 10x40 one lands at (22, 0) and raises the
// shelf to 42, where the next one starts.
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
  // Marks the whole page, so the next upload wipes the old glyphs too.
  dirtyTop = 0;
  dirtyBottom = kSize;
  ++epoch;
}

}  // namespace render
