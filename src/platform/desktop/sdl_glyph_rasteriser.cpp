// Glyphs of the desktop: SDL2_ttf renders each one blended, and its alpha is the coverage.
#include "platform/desktop/sdl_glyph_rasteriser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace desktop {

namespace {

using render::GlyphBitmap;

// Owns the font: it is closed with the rasteriser, so SDL_ttf has to stay started until then.
class SdlGlyphRasteriser : public render::GlyphRasteriser {
 public:
  explicit SdlGlyphRasteriser(TTF_Font* font) : font_(font) {}
  ~SdlGlyphRasteriser() override { TTF_CloseFont(font_); }

  int lineHeight() const override { return TTF_FontHeight(font_); }
  bool provides(char32_t c) override { return TTF_GlyphIsProvided32(font_, Uint32(c)); }

  // Metrics come first, so a glyph that fails to render still returns its advance, with no bitmap.
  GlyphBitmap rasterise(char32_t c) override {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font_, Uint32(c), &minX, &maxX, &minY, &maxY, &advance);
    GlyphBitmap out;
    out.advance = float(advance);
    // Only a reach left of the pen counts: minX -2 gives offset -2, minX 3 gives 0.
    out.offsetX = float(std::min(0, minX));
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return out;
    std::vector<uint8_t> coverage(size_t(argb->w) * argb->h);
    bool blank = true;
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
      // The pitch is in bytes and may exceed width * 4, so each row start is worked out from it in
      // 4-byte pixels.
      const auto* src = static_cast<const uint32_t*>(argb->pixels) + size_t(row) * (argb->pitch / 4);
      for (int col = 0; col < argb->w; ++col) {
        // Alpha is the top byte of ARGB8888: 0x80FFFFFF gives coverage 128.
        const uint8_t a = uint8_t(src[col] >> 24);
        coverage[size_t(row) * argb->w + col] = a;
        blank &= a == 0;
      }
    }
    SDL_UnlockSurface(argb);
    // A glyph without ink, such as a space, keeps an empty bitmap and just moves the pen.
    if (!blank) {
      out.width = argb->w;
      out.height = argb->h;
      out.coverage = std::move(coverage);
    }
    SDL_FreeSurface(argb);
    return out;
  }

 private:
  TTF_Font* font_;
};

}  // namespace

std::unique_ptr<render::GlyphRasteriser> openSdlGlyphRasteriser(const std::string& fontFile, int pixelSize,
                                                                std::string& error) {
  // SDL_ttf is started on the first call and left running for later fonts.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("can't start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (!font) {
    error = "can't open the font " + fontFile + ": " + TTF_GetError();
    return nullptr;
  }
  return std::make_unique<SdlGlyphRasteriser>(font);
}

}  // namespace desktop
