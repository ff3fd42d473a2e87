#pragma once
// Collects flat-shaded, vertex-coloured triangles into material slots.
#include <string>

#include "platform/mesh.h"

namespace content::models {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name);

  // Following triangles go to a new material slot. The first slot is open from the start.
  void nextSlot();
  // Each triangle gets its own three vertices; its normal is normalize(cross(b - a, c - a)).
  // The uv is the x-z position, a projection from above. Degenerate triangles are dropped.
  void triangle(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Color color);
  // A planar quad a b c d in order around its edge, as two triangles.
  void quad(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, eng::Color color);
  size_t slotCount() const { return mesh_.submeshes.size(); }

  // The finished mesh, bounds computed. The builder is empty afterwards.
  eng::MeshRef build();

 private:
  eng::Mesh mesh_;
};

}  // namespace content::models

#include <functional>

namespace content::models {

// The mesh named name, built by fill on first use and shared afterwards.
eng::MeshRef cachedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& fill);

}  // namespace content::models
