#include "platform/render/mesh_slots.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace render {

using eng::SubMesh;

std::vector<float> slotOfIndices(const eng::Mesh& mesh) {
  std::vector<float> slotOfIndex(mesh.indices.size(), mesh.submeshes.empty() ? 0.0f : kNoSlot);
  for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
    const SubMesh r = mesh.submeshes[s];
    for (size_t i = r.firstIndex; i < size_t(r.firstIndex) + r.indexCount && i < slotOfIndex.size(); ++i)
      slotOfIndex[i] = float(s);
  }
  return slotOfIndex;
}

SlottedMesh slotVertices(const eng::Mesh& mesh) {
  const std::vector<float> slotOfIndex = slotOfIndices(mesh);
  SlottedMesh out;
  out.indices.reserve(mesh.indices.size());
  // Equal vertices are stored once (a flat-shaded quad's two triangles share two corners), so
  // the GPU transforms each corner once; the same corner in two slots is two vertices.
  std::unordered_map<std::string_view, uint32_t> seen;
  std::vector<GpuVertex> unique;
  unique.reserve(mesh.indices.size());
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const eng::Vertex& v = mesh.vertices[mesh.indices[i]];
    unique.push_back({v.position, v.normal, v.color, slotOfIndex[i], 0});
    const std::string_view bytes(reinterpret_cast<const char*>(&unique.back()), sizeof(GpuVertex));
    auto [it, added] = seen.try_emplace(bytes, uint32_t(out.vertices.size()));
    if (added) out.vertices.push_back(unique.back());
    out.indices.push_back(it->second);
  }
  return out;
}

bool isClosed(const eng::Mesh& mesh) {
  if (mesh.indices.empty() || mesh.indices.size() % 3) return false;
  // Corners are welded by position: a flat-shaded mesh repeats each corner once per face.
  std::unordered_map<uint64_t, uint32_t> corner;
  auto id = [&](const eng::Vec3& p) {
    const auto q = [](float f) { return uint64_t(uint32_t(int32_t(std::lround(f * 4096.0f))) & 0x1fffff); };
    return corner.try_emplace(q(p.x) << 42 | q(p.y) << 21 | q(p.z), uint32_t(corner.size())).first->second;
  };
  std::unordered_map<uint64_t, int> edges;  // directed edge -> uses minus uses of its twin
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    uint32_t c[3];
    for (int k = 0; k < 3; ++k) c[k] = id(mesh.vertices[mesh.indices[t + size_t(k)]].position);
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = c[k], b = c[(k + 1) % 3];
      if (a == b) continue;
      ++edges[uint64_t(a) << 32 | b];
      --edges[uint64_t(b) << 32 | a];
    }
  }
  if (!std::all_of(edges.begin(), edges.end(), [](const auto& e) { return e.second == 0; })) return false;
  // Wound outwards: the enclosed volume comes out positive.
  double volume = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const eng::Vec3 a = mesh.vertices[mesh.indices[t]].position,
                    b = mesh.vertices[mesh.indices[t + 1]].position,
                    c = mesh.vertices[mesh.indices[t + 2]].position;
    volume += double(glm::dot(a, glm::cross(b, c)));
  }
  return volume > 0;
}

}  // namespace render
