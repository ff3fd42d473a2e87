/*
 * Keeps two runs of vertices in one GL buffer: a prefix resent only when its version or the needed
 * room changes, and a tail rewritten on each upload that has one. The first upload creates the GL
 * objects, so it needs a current context.
 */
#include "platform/gl/baked_buffer.h"

#include <type_traits>

namespace render {

template <class Vertex>
BakedBuffer<Vertex>::~BakedBuffer() {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vertices_);
}

template <class Vertex>
size_t BakedBuffer<Vertex>::upload(std::span<const Vertex> still, uint64_t version,
                                   std::span<const Vertex> moving) {
  if (!vao) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    if constexpr (std::is_same_v<Vertex, GpuVertex>)
      vertexAttributes();
    else
      positionAttribute();
    glBindVertexArray(0);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  if (version != version_ || still.size() + moving.size() > capacity_) {
    // Room for the moving part to grow by half again, so a crowd coming into view does not send
    // the still part every frame.
    capacity_ = still.size() + moving.size() + moving.size() / 2;
    // Null data discards the old contents, so the prefix is resent even when only the room ran
    // out: 100 still and 40 moving reserve 160, and 61 moving later reallocate.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    if (!still.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(still.size_bytes()), still.data());
    still_ = still.size();
    version_ = version;
  }
  if (!moving.empty())
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(still_ * sizeof(Vertex)), GLsizeiptr(moving.size_bytes()),
                    moving.data());
  return still_ + moving.size();
}

template class BakedBuffer<GpuVertex>;
template class BakedBuffer<eng::Vec3>;

}  // namespace render
