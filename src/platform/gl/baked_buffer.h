#pragma once
// One pass's baked triangles on the GPU: the still part at the front, sent again only when it
// changes, and the moving part right after it, written every frame, so the pass draws both in
// one call. (WebGL 2 has no base-vertex draws, so the two parts share one array.)
#include <cstdint>
#include <span>

#include "platform/gl/gl.h"
#include "platform/gl/gpu_layout.h"
#include "platform/render/gpu_vertex.h"

namespace render {

// Vertex: GpuVertex for the colour pass, eng::Vec3 (positions) for the shadow pass.
template <class Vertex>
class BakedBuffer {
 public:
  GLuint vao = 0;  // the vertices' array; the caller points its per-instance attributes
  InstancedAttributes instanced = 0;

  BakedBuffer() = default;
  BakedBuffer(const BakedBuffer&) = delete;
  BakedBuffer& operator=(const BakedBuffer&) = delete;
  ~BakedBuffer();

  // Puts still (sent only when version differs from the one held) and then moving in the
  // buffer; returns the vertices to draw.
  size_t upload(std::span<const Vertex> still, uint64_t version, std::span<const Vertex> moving);

 private:
  GLuint vertices_ = 0;
  size_t capacity_ = 0, still_ = 0;  // in vertices
  uint64_t version_ = ~uint64_t(0);
};

extern template class BakedBuffer<GpuVertex>;
extern template class BakedBuffer<eng::Vec3>;

}  // namespace render
