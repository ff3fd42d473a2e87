/*
 * Describes float data in the bound array buffer to the bound vertex array, so both must be bound
 * before a call. Per-instance attributes also keep a bit mask, which must belong to that same
 * array. A matrix takes the vec4 path once per column.
 */
#include "platform/gl/gpu_layout.h"

#include "platform/render/gpu_vertex.h"

namespace render {

void instanceVec4(GLuint location, GLsizei stride, size_t offset, InstancedAttributes& instanced) {
  // Location 5 gives 1 << 5 = 32; a location must stay below 32, the width of the mask.
  const InstancedAttributes bit = InstancedAttributes(1) << location;
  if (!(instanced & bit)) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
    instanced |= bit;
  }
  // Set on every call, since the buffer or offset may differ between draws.
  glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void vertexAttributes() {
  const auto stride = GLsizei(sizeof(GpuVertex));
  auto attrib = [&](GLuint loc, GLint n, size_t offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  attrib(kAttrPosition, 3, offsetof(GpuVertex, position));
  attrib(kAttrNormal, 3, offsetof(GpuVertex, normal));
  attrib(kAttrColor, 4, offsetof(GpuVertex, color));
  attrib(kAttrSlot, 1, offsetof(GpuVertex, slot));
  attrib(kAttrEmission, 1, offsetof(GpuVertex, emission));
}

void positionAttribute() {
  glEnableVertexAttribArray(kAttrPosition);
  glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, GLsizei(sizeof(eng::Vec3)), nullptr);
}

void instanceMatrix(GLuint location, GLsizei stride, size_t offset, InstancedAttributes& instanced) {
  // From location 4, column 2 lands at location 6, 32 bytes past offset.
  for (GLuint column = 0; column < 4; ++column)
    instanceVec4(location + column, stride, offset + column * 4 * sizeof(float), instanced);
}

}  // namespace render
