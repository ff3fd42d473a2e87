#pragma once
// Facts about a mesh that drawing it needs, found once per mesh without any GPU: the material
// slot of each vertex and whether back faces can be dropped.
#include <cstdint>
#include <vector>

#include "platform/mesh.h"
#include "platform/render/gpu_vertex.h"

namespace render {

// The mesh as uploaded: each vertex carries the material slot it is drawn with, so one
// instanced draw dresses every slot from per-instance colours. A vertex used by two slots is
// split in two; equal vertices are joined. Indices must be within the vertices.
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

}  // namespace render
