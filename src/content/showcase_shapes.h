#pragma once
// What the showcase needs beyond the model library: one large ground with a path (two
// material slots) and white pictures for sprites.
#include <memory>

#include "platform/mesh.h"

namespace content::showcase {

std::shared_ptr<eng::Mesh> groundMesh(float size, float pathWidth);  // slots: grass, path

// Pictures for sprites: a rounded panel and a soft-edged disc, white so colour tints them.
std::shared_ptr<eng::Image> panelImage(int width, int height, int radius);
std::shared_ptr<eng::Image> discImage(int size);

}  // namespace content::showcase
