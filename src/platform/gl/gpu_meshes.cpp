/*
 * Uploads a mesh on its first request and hands back the cached buffers afterwards. Entries are
 * keyed by address and hold only a weak reference, so caching never keeps a mesh alive. The
 * destructor and collect delete GL objects, so both need the context current.
 */
#include "platform/gl/gpu_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/gl/gpu_layout.h"
#include "platform/log.h"

namespace render {

GpuMeshes::~GpuMeshes() {
  for (auto& [key, e] : entries_) release(e.gpu);
}

// GL ignores the name 0, so a fresh entry passes through harmlessly. The reset also clears the
// instanced mask, which would otherwise describe a deleted vertex array.
void GpuMeshes::release(GpuMesh& g) {
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vertices);
  glDeleteBuffers(1, &g.indices);
  g = {};
}

GpuMesh& GpuMeshes::get(const eng::MeshRef& mesh) {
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
  const size_t n = mesh->vertices.size();
  // A bad index leads to empty buffers, but the entry still has a vertex array, so later calls
  // return it without checking or logging again.
  const bool inRange =
      std::all_of(mesh->indices.begin(), mesh->indices.end(), [n](uint32_t i) { return i < n; });
  const SlottedMesh slotted = inRange ? slotVertices(*mesh) : SlottedMesh{};
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(slotted.vertices.size() * sizeof(GpuVertex)),
               slotted.vertices.data(), GL_STATIC_DRAW);
  vertexAttributes();
  glGenBuffers(1, &g.indices);
  // The vertex array records this binding, so it must still be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(slotted.indices.size() * sizeof(uint32_t)),
               slotted.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  if (!inRange) eng::debugLog("mesh '" + mesh->name + "' has indices past its vertices; not drawn");
  g.indexCount = uint32_t(slotted.indices.size());
  g.closed = inRange && isClosed(*mesh);
  return g;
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
