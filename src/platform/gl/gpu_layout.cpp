#include "platform/gl/gpu_layout.h"

namespace render {

void instanceVec4(GLuint location, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, 1);
}

void instanceMatrix(GLuint location, GLsizei stride, size_t offset) {
  for (GLuint column = 0; column < 4; ++column)
    instanceVec4(location + column, stride, offset + column * 4 * sizeof(float));
}

}  // namespace render
