/*
 * Gathers triangles into one mesh and hands it over as a shared object. Vertices, indices and the
 * last submesh's count grow together, so the open slot always covers the newest indices.
 * cachedMesh() gives a fresh builder to the fill callback, then stores the built result under its
 * name.
 */
#include "content/models/mesh_builder.h"

#include <cassert>
#include <utility>

namespace content::models {

using eng::Vec3;

MeshBuilder::MeshBuilder(std::string name) {
  mesh_.name = std::move(name);
  mesh_.submeshes.push_back({0, 0});
}

void MeshBuilder::nextSlot() { mesh_.submeshes.push_back({uint32_t(mesh_.indices.size()), 0}); }

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, eng::Color color) {
  const Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // Leaves before anything is stored, so the counts stay in step and the division below never
  // meets a zero length.
  if (len < 1e-9f) return;
  const Vec3 normal = n / len;
  for (const Vec3& p : {a, b, c}) {
    mesh_.indices.push_back(uint32_t(mesh_.vertices.size()));
    mesh_.vertices.push_back({p, normal, color, eng::Vec2(p.x, p.z)});
  }
  mesh_.submeshes.back().indexCount += 3;
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, eng::Color color) {
  triangle(a, b, c, color);
  triangle(a, c, d, color);
}

eng::MeshRef MeshBuilder::build() {
  assert(!mesh_.indices.empty() && "a mesh needs at least one triangle");
  mesh_.computeBounds();
  auto out = std::make_shared<eng::Mesh>(std::move(mesh_));
  mesh_ = {};
  // triangle() writes to the last submesh, so a reused builder needs an open slot again. The name
  // isn't restored.
  mesh_.submeshes.push_back({0, 0});
  return out;
}

}  // namespace content::models

#include "content/cache.h"

namespace content::models {

eng::MeshRef cachedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& fill) {
  return cached<eng::MeshRef>("mesh:" + name, [&] {
    MeshBuilder b(name);
    fill(b);
    return b.build();
  });
}

}  // namespace content::models
