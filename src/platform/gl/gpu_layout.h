#pragma once
// Vertex attribute locations shared by the shaders and the buffers that feed them.
#include <cstddef>

#include "platform/gl/gl.h"

namespace render {

// Mesh vertices.
inline constexpr GLuint kAttrPosition = 0;
inline constexpr GLuint kAttrNormal = 1;
inline constexpr GLuint kAttrColor = 2;
inline constexpr GLuint kAttrUv = 3;
inline constexpr GLuint kAttrMeshModel = 4;  // mat4: 4..7, one per instance

// Quads.
inline constexpr GLuint kAttrCorner = 0;
inline constexpr GLuint kAttrQuadModel = 1;  // mat4: 1..4, one per instance
inline constexpr GLuint kAttrQuadColor = 5;
inline constexpr GLuint kAttrQuadUv = 6;
inline constexpr GLuint kAttrQuadFill = 7;

// Points a mat4 attribute (four vec4 columns) at instance data starting at offset.
void instanceMatrix(GLuint location, GLsizei stride, size_t offset);
// Points a vec4 attribute at instance data starting at offset.
void instanceVec4(GLuint location, GLsizei stride, size_t offset);

}  // namespace render
