#include "platform/gl/gpu_meshes.h"

#include <algorithm>
#include <cstddef>

#include "platform/gl/gpu_layout.h"
#include "platform/log.h"

namespace render {

GpuMeshes::~GpuMeshes() {
  for (auto& [key, e] : entries_) release(e.gpu);
}

void GpuMeshes::release(GpuMesh& g) {
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vertices);
  glDeleteBuffers(1, &g.indices);
  g = {};
}

const GpuMesh& GpuMeshes::get(const eng::MeshRef& mesh) {
  Entry& e = entries_[mesh.get()];
  // A new mesh at the address of a dead one must not reuse the dead one's buffers.
  if (e.gpu.vao && e.mesh.lock() == mesh) return e.gpu;
  release(e.gpu);
  e.mesh = mesh;
  GpuMesh& g = e.gpu;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(eng::Vertex)),
               mesh->vertices.data(), GL_STATIC_DRAW);
  const auto stride = GLsizei(sizeof(eng::Vertex));
  auto attrib = [&](GLuint loc, GLint n, size_t offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  attrib(kAttrPosition, 3, offsetof(eng::Vertex, position));
  attrib(kAttrNormal, 3, offsetof(eng::Vertex, normal));
  attrib(kAttrColor, 4, offsetof(eng::Vertex, color));
  attrib(kAttrUv, 2, offsetof(eng::Vertex, uv));
  glGenBuffers(1, &g.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  const size_t n = mesh->vertices.size();
  const bool inRange =
      std::all_of(mesh->indices.begin(), mesh->indices.end(), [n](uint32_t i) { return i < n; });
  if (!inRange) eng::debugLog("mesh '" + mesh->name + "' has indices past its vertices; not drawn");
  g.indexCount = inRange ? uint32_t(mesh->indices.size()) : 0;
  return g;
}

SubMesh GpuMeshes::slotRange(const eng::Mesh& mesh, uint32_t slot, uint32_t indexCount) {
  if (mesh.submeshes.empty()) return {0, slot == 0 ? indexCount : 0};
  if (slot >= mesh.submeshes.size()) return {0, 0};
  const SubMesh s = mesh.submeshes[slot];
  const uint32_t first = std::min(s.firstIndex, indexCount);
  return {first, std::min(s.indexCount, indexCount - first)};
}

void GpuMeshes::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace render
