#pragma once
// The desktop's glyph rasteriser factory (platform/host.h): SDL2_ttf.
#include "platform/render/glyph_rasteriser.h"

namespace desktop {

std::unique_ptr<render::GlyphRasteriser> openSdlGlyphRasteriser(const std::string& fontFile, int pixelSize,
                                                                std::string& error);

}  // namespace desktop
