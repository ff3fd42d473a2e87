/*
 * Rasterises characters on first request into one square single-channel image and remembers where
 * each landed. A lookup goes from the cache to the font and, for a character the font lacks, to
 * the question mark. Cells are packed left to right on shelves; when no room is left the atlas is
 * emptied and filled anew. That invalidates glyph pointers handed out earlier, which the epoch
 * counter tells their holders. The dirty rows record which part of the image has changed.
 */
#include "platform/desktop/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log.h"

namespace desktop {

namespace {
constexpr int kPadding = 2;  // pixels between cells, so filtering never bleeds a neighbour in

// Spaces come back as empty cells; they only move the pen and take no atlas room.
bool isBlank(SDL_Surface* argb) {
  SDL_LockSurface(argb);
  bool blank = true;
  for (int row = 0; row < argb->h && blank; ++row) {
    // Pitch is in bytes and can exceed the row's width, so rows are stepped by pitch / 4 pixels.
    const auto* p = static_cast<const uint32_t*>(argb->pixels) + size_t(row) * (argb->pitch / 4);
    for (int col = 0; col < argb->w && blank; ++col) blank = (p[col] >> 24) == 0;
  }
  SDL_UnlockSurface(argb);
  return blank;
}
}  // namespace

GlyphAtlas::~GlyphAtlas() {
  if (font_) TTF_CloseFont(font_);
}

bool GlyphAtlas::open(const std::string& fontFile, std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("can't start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  font_ = TTF_OpenFont(fontFile.c_str(), kPixelSize);
  if (!font_) {
    error = "can't open the font " + fontFile + ": " + TTF_GetError();
    return false;
  }
  lineHeight_ = TTF_FontHeight(font_);
  pixels.assign(size_t(kSize) * kSize, 0);
  return true;
}

const Glyph* GlyphAtlas::glyph(char32_t c) {
  if (!font_) return nullptr;
  if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
  if (!TTF_GlyphIsProvided32(font_, Uint32(c))) {
    // Ends the recursion below when the font has no question mark either.
    if (c == U'?') return nullptr;
    const Glyph* fallback = glyph(U'?');
    if (!fallback) return nullptr;
    return &(glyphs_[c] = *fallback);
  }
  return rasterise(c);
}

const Glyph* GlyphAtlas::rasterise(char32_t c) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(font_, Uint32(c), &minX, &maxX, &minY, &maxY, &advance);
  Glyph g;
  g.advance = float(advance);
  // Negative where the ink starts left of the pen: minX -2 gives -2, minX 3 gives 0.
  g.offsetX = float(std::min(0, minX));
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, Uint32(c), SDL_Color{255, 255, 255, 255});
  // Cached with its advance alone, so the text still moves on and the failure isn't tried again.
  if (!s) return &(glyphs_[c] = g);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb || isBlank(argb)) {
    if (argb) SDL_FreeSurface(argb);
    return &(glyphs_[c] = g);
  }
  int x = 0, y = 0;
  if (!place(argb->w, argb->h, x, y)) {
    // Full: start again empty. Layouts notice the new epoch and fetch their glyphs anew.
    eng::debugLog("glyph atlas full; clearing it");
    clear();
    // A second refusal means the glyph is too big even for an empty atlas.
    if (!place(argb->w, argb->h, x, y)) {
      SDL_FreeSurface(argb);
      return nullptr;
    }
  }
  SDL_LockSurface(argb);
  for (int row = 0; row < argb->h; ++row) {
    const auto* src = static_cast<const uint32_t*>(argb->pixels) + size_t(row) * (argb->pitch / 4);
    uint8_t* dst = &pixels[size_t(y + row) * kSize + x];
    for (int col = 0; col < argb->w; ++col) dst[col] = uint8_t(src[col] >> 24);
  }
  SDL_UnlockSurface(argb);
  g.size = {float(argb->w), float(argb->h)};
  g.uv = {float(x) / kSize, float(y) / kSize, float(x + argb->w) / kSize, float(y + argb->h) / kSize};
  dirtyTop = std::min(dirtyTop, y);
  dirtyBottom = std::max(dirtyBottom, y + argb->h);
  SDL_FreeSurface(argb);
  ++rasterised;
  return &(glyphs_[c] = g);
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  if (w + kPadding > kSize || h + kPadding > kSize) return false;
  // With two pixels of padding a 20x30 cell at 0,0 leaves shelfX_ 22 and shelfHeight_ 32; once the
  // row is full the next shelf starts at y 32.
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
  // Every row was zeroed, so the whole height counts as changed.
  dirtyTop = 0;
  dirtyBottom = kSize;
  ++epoch;
}

}  // namespace desktop
