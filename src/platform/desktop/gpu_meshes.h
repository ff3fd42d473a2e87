#pragma once
// GPU copies of meshes, made on first draw and kept while the mesh lives. Meshes are
// immutable once shared, so a copy never goes stale; a dead mesh's copy is freed.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/desktop/gl.h"
#include "platform/desktop/gpu_vertex.h"
#include "platform/mesh.h"

namespace desktop {

using eng::SubMesh;

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  uint32_t indexCount = 0;  // 0 when the mesh is unusable (an index past its vertices)
  bool closed = false;      // closed and wound outwards: back faces never show
};

// The mesh as uploaded: each vertex carries the material slot it is drawn with, so one
// instanced draw dresses every slot from per-instance colours. A vertex used by two slots is
// split in two.
struct SlottedMesh {
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
};
SlottedMesh slotVertices(const eng::Mesh& mesh);
// The material slot of each index (kNoSlot outside every slot).
std::vector<float> slotOfIndices(const eng::Mesh& mesh);
// Every edge has a twin running the other way and the winding faces outwards: drawn with back
// faces culled, the mesh looks the same.
bool isClosed(const eng::Mesh& mesh);

class GpuMeshes {
 public:
  GpuMeshes() = default;
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;
  ~GpuMeshes();

  // Bound-ready vertex array; the per-instance attributes are set by the caller.
  const GpuMesh& get(const eng::MeshRef& mesh);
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

}  // namespace desktop
