#pragma once
// Geometry and surface data shared by renderers. Renderers sharing a mesh and a material
// are drawn together, so share the pointers rather than copying the data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bounds.h"

namespace eng {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color{1};  // multiplied with the material colour
  Vec2 uv{0};
};

// One range of indices drawn with one material slot.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;   // triangles
  std::vector<SubMesh> submeshes;  // material slots; empty means one slot for everything
  Bounds bounds;                   // set by computeBounds()

  void computeBounds();
  size_t slotCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
};
using MeshRef = std::shared_ptr<const Mesh>;

struct Material {
  std::string name;
  Color color{1};
  float emission = 0;  // 0 lit, 1 unlit full colour
};
using MaterialRef = std::shared_ptr<Material>;

// RGBA8 pixels, rows from the top.
struct Image {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};
using SpriteRef = std::shared_ptr<const Image>;

}  // namespace eng
