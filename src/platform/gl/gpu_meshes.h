#pragma once
// GPU copies of meshes, made on first draw and kept while the mesh lives. Meshes are
// immutable once shared, so a copy never goes stale; a dead mesh's copy is freed.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/gl/gpu_layout.h"
#include "platform/mesh.h"
#include "platform/render/mesh_slots.h"

namespace render {

using eng::SubMesh;

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  uint32_t indexCount = 0;  // 0 when the mesh is unusable (an index past its vertices)
  bool closed = false;      // closed and wound outwards: back faces never show
  InstancedAttributes instanced = 0;
};

class GpuMeshes {
 public:
  GpuMeshes() = default;
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;
  ~GpuMeshes();

  // Bound-ready vertex array; the per-instance attributes are set by the caller.
  GpuMesh& get(const eng::MeshRef& mesh);
  // Frees the copies of meshes nobody holds any more.
  void collect();

 private:
  struct Entry {
    std::weak_ptr<const eng::Mesh> mesh;
    GpuMesh gpu;
  };
  static void release(GpuMesh& g);
  std::unordered_map<const eng::Mesh*, Entry> entries_;
};

}  // namespace render
