/*
 * Turns mesh instances into world-space triangles, appended to the caller's colour or shadow list.
 * Both paths first consult facts worked out once per mesh and kept by address, and a mesh with an
 * index past its vertices adds nothing. Entries of destroyed meshes stay until they are collected.
 */
#include "platform/render/mesh_baker.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/mesh_slots.h"

namespace render {

const MeshBaker::Facts& MeshBaker::facts(const eng::MeshRef& mesh) {
  Facts& f = facts_[mesh.get()];
  // A new mesh can reuse a dead one's address, so the weak pointer must still lead to this very
  // mesh. A null mesh matches a fresh entry and stays unusable.
  if (f.mesh.lock() == mesh) return f;
  f.mesh = mesh;
  const size_t n = mesh->vertices.size();
  f.usable = std::all_of(mesh->indices.begin(), mesh->indices.end(), [n](uint32_t i) { return i < n; });
  f.slotOfIndex = slotOfIndices(*mesh);
  f.closed = f.usable && isClosed(*mesh);
  return f;
}

void MeshBaker::bake(const eng::MeshRef& mesh, uint32_t firstSlot, const MeshInstance& instance,
                     std::vector<GpuVertex>& out) {
  const Facts& f = facts(mesh);
  if (!f.usable) return;
  // The inverse transpose keeps normals perpendicular to the surface under uneven scale; their
  // length is not restored here.
  const glm::mat3 turn = glm::inverseTranspose(glm::mat3(instance.model));
  const int second = mirrored(instance.model) ? 2 : 1;  // keeps the triangles clockwise in the world
  const size_t n = mesh->indices.size() / 3 * 3;
  for (size_t t = 0; t < n; t += 3) {
    // With firstSlot 4, slot 6 gives k = 2, while slots 3 and 8 give -1 and 4 and are skipped.
    const float k = f.slotOfIndex[t] - float(firstSlot);
    if (k < 0 || k >= float(kSlotsPerDraw)) continue;
    const eng::Color material = instance.colors[int(k)];
    if (material.a < 0) continue;
    GpuVertex v[3];
    for (int c = 0; c < 3; ++c) {
      const eng::Vertex& in = mesh->vertices[mesh->indices[t + size_t(c == 0   ? 0
                                                                      : c == 1 ? second
                                                                               : 3 - second)]];
      // The material is already multiplied into the colour, so the slot is always 0.
      v[c] = {eng::Vec3(instance.model * eng::Vec4(in.position, 1)), turn * in.normal, in.color * material, 0,
              instance.emission[int(k)]};
    }
    out.insert(out.end(), {v[0], v[1], v[2]});
    if (!f.closed) out.insert(out.end(), {v[0], v[2], v[1]});
  }
}

void MeshBaker::bakeShadow(const eng::MeshRef& mesh, const eng::Mat4& model, std::vector<eng::Vec3>& out) {
  if (!facts(mesh).usable) return;
  for (size_t i = 0; i < mesh->indices.size() / 3 * 3; ++i)
    out.push_back(eng::Vec3(model * eng::Vec4(mesh->vertices[mesh->indices[i]].position, 1)));
}

void MeshBaker::collect() {
  std::erase_if(facts_, [](const auto& e) { return e.second.mesh.expired(); });
}

}  // namespace render
