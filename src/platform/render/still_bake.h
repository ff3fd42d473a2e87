#pragma once
// Baked instances that have kept their mesh, place and materials for kStillFrames frames (the
// scenery, mostly) are baked once into vertices of their own, which the renderer uploads again
// only when that set changes: a frame bakes and uploads only what moves.
#include <cstdint>
#include <vector>

#include "platform/key_map.h"
#include "platform/mesh.h"
#include "platform/render/gpu_vertex.h"
#include "platform/render/mesh_instance.h"

namespace render {

// One baked instance as the frame lists it: a colour instance, or a shadow caster's model.
struct BakeKey {
  const eng::Mesh* mesh = nullptr;
  uint32_t firstSlot = 0;
  uint32_t shadow = 0;
  MeshInstance instance;
  bool operator==(const BakeKey& o) const;
};

class StillBake {
 public:
  static constexpr int kStillFrames = 30;

  std::vector<GpuVertex> vertices;  // drawn in colour
  std::vector<eng::Vec3> shadows;   // drawn into the shadow map
  uint64_t version = 0;             // changes whenever the vertices or the shadows do
  // The meshes the vertices were baked from, held so that no other mesh takes one's address
  // while its key stands for it.
  std::vector<eng::MeshRef> meshes;

  // Whether the frame's instance has stood unchanged for kStillFrames frames; call once for each
  // baked instance of a frame.
  bool still(const BakeKey& key);
  // Puts a still instance into the frame's still part, in the frame's order.
  void keep(const BakeKey& key) { frame_.push_back(key); }
  // Ends the frame's choice: true when its still instances differ from those the vertices hold,
  // which must then be baked again from them (with their meshes).
  bool changed();

 private:
  // The frames each instance of a frame has stood, found by the key's hash; keys of one hash
  // are chained. Emptied each frame without freeing.
  class Ages {
   public:
    int of(const BakeKey& key, uint64_t hash) const;  // -1 for an instance not there
    void add(const BakeKey& key, uint64_t hash, int age);
    void clear();

   private:
    struct Entry {
      BakeKey key;
      int age = 0;
      uint32_t before = 0;  // 1 + the entry of the same hash added before this one, 0 ends
    };
    eng::KeyMap<uint32_t> latest_;  // by hash: 1 + the latest entry of that hash
    std::vector<Entry> entries_;
  };
  Ages ages_, next_;
  std::vector<BakeKey> frame_, baked_;
};

}  // namespace render
