#pragma once
// Meshes with few instances in a frame are turned into world-space triangles on the CPU and
// drawn together in one call (scenery, leaders, farmers, pickups), so a frame costs a handful
// of draws however many kinds of object it shows. Many instances of one mesh stay instanced.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/mesh.h"
#include "platform/render/gpu_vertex.h"

namespace render {

struct MeshInstance;

class MeshBaker {
 public:
  // Indices (instances x mesh indices) up to which a mesh's frame is baked rather than instanced.
  static constexpr size_t kBudget = 12288;

  // Indices of instances that moved lately up to which a mesh's frame is baked in colour: those
  // are baked and uploaded again every frame, while an instanced draw sends only their places.
  static constexpr size_t kMovingBudget = 2048;

  static bool fits(const eng::Mesh& mesh, size_t instances) {
    return instances * mesh.indices.size() <= kBudget;
  }
  static bool fitsMoving(const eng::Mesh& mesh, size_t instances) {
    return instances * mesh.indices.size() <= kMovingBudget;
  }
  // Appends the triangles of the slots the instance shows, coloured by its materials. Open
  // meshes get each triangle twice, once each way round, so one culled draw shows both sides.
  void bake(const eng::MeshRef& mesh, uint32_t firstSlot, const MeshInstance& instance,
            std::vector<GpuVertex>& out);
  // Positions only matter for shadows: every triangle of the mesh, drawn without culling.
  void bakeShadow(const eng::MeshRef& mesh, const eng::Mat4& model, std::vector<eng::Vec3>& out);
  void collect();  // forgets meshes nobody holds

 private:
  struct Facts {
    std::weak_ptr<const eng::Mesh> mesh;
    std::vector<float> slotOfIndex;
    bool usable = false;  // no index past the vertices
    bool closed = false;
  };
  const Facts& facts(const eng::MeshRef& mesh);
  std::unordered_map<const eng::Mesh*, Facts> facts_;
};

}  // namespace render
