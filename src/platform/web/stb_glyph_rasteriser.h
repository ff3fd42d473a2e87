#pragma once
// The web's glyph rasteriser factory (platform/host.h): stb_truetype.
#include "platform/render/glyph_rasteriser.h"

namespace web {

std::unique_ptr<render::GlyphRasteriser> openStbGlyphRasteriser(const std::string& fontFile, int pixelSize,
                                                                std::string& error);

}  // namespace web
