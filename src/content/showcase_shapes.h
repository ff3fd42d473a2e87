#pragma once
// Plain shapes for the showcase scene: each builder returns a mesh whose parts are its
// material slots, in the order listed.
#include <memory>

#include "platform/mesh.h"

namespace content::showcase {

std::shared_ptr<eng::Mesh> groundMesh(float size, float pathWidth);  // slots: grass, path
std::shared_ptr<eng::Mesh> petMesh();                                // slots: body, eyes and nose
std::shared_ptr<eng::Mesh> treeMesh();                               // slots: trunk, leaves
std::shared_ptr<eng::Mesh> barnMesh();                               // slots: walls, roof, door
std::shared_ptr<eng::Mesh> boxMesh(eng::Vec3 size);                  // one slot

// Pictures for sprites: a rounded panel and a soft-edged disc, white so colour tints them.
std::shared_ptr<eng::Image> panelImage(int width, int height, int radius);
std::shared_ptr<eng::Image> discImage(int size);

}  // namespace content::showcase
