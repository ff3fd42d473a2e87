#include "platform/gl/baked_buffer.h"

namespace render {

BakedBuffer::~BakedBuffer() {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vertices_);
}

size_t BakedBuffer::upload(std::span<const GpuVertex> still, uint64_t version,
                           std::span<const GpuVertex> moving) {
  if (!vao) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    vertexAttributes();
    glBindVertexArray(0);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  if (version != version_ || still.size() + moving.size() > capacity_) {
    // Room for the moving part to grow by half again, so a crowd coming into view does not send
    // the still part every frame.
    capacity_ = still.size() + moving.size() + moving.size() / 2;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(GpuVertex)), nullptr, GL_DYNAMIC_DRAW);
    if (!still.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(still.size_bytes()), still.data());
    still_ = still.size();
    version_ = version;
  }
  if (!moving.empty())
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(still_ * sizeof(GpuVertex)), GLsizeiptr(moving.size_bytes()),
                    moving.data());
  return still_ + moving.size();
}

}  // namespace render
