#pragma once
// Vertex attribute locations shared by the shaders and the buffers that feed them.
#include <cstddef>
#include <cstdint>

#include "platform/gl/gl.h"

namespace render {

// Mesh vertices.
inline constexpr GLuint kAttrPosition = 0;
inline constexpr GLuint kAttrNormal = 1;
inline constexpr GLuint kAttrColor = 2;
inline constexpr GLuint kAttrSlot = 3;
inline constexpr GLuint kAttrEmission = 13;
// Mesh instances.
inline constexpr GLuint kAttrMeshModel = 4;      // mat4: 4..7
inline constexpr GLuint kAttrSlotColors = 8;     // a colour per material slot: 8..11
inline constexpr GLuint kAttrSlotEmission = 12;  // emission of the four slots

// Quads.
inline constexpr GLuint kAttrCorner = 0;
inline constexpr GLuint kAttrQuadModel = 1;  // mat4: 1..4, one per instance
inline constexpr GLuint kAttrQuadColor = 5;
inline constexpr GLuint kAttrQuadUv = 6;
inline constexpr GLuint kAttrQuadFill = 7;

// Points the mesh vertex attributes at GpuVertex data in the bound array buffer.
void vertexAttributes();
// Points the position attribute alone at packed positions in the bound array buffer: all the
// depth pass reads of baked triangles.
void positionAttribute();
// The attribute locations of a vertex array already enabled per instance, a bit each: enabling
// and the divisor are the array's own state, so each draw only points them again. WebGL makes
// every call a call into the browser.
using InstancedAttributes = uint32_t;
// Points a mat4 attribute (four vec4 columns) at instance data starting at offset.
void instanceMatrix(GLuint location, GLsizei stride, size_t offset, InstancedAttributes& instanced);
// Points a vec4 attribute at instance data starting at offset.
void instanceVec4(GLuint location, GLsizei stride, size_t offset, InstancedAttributes& instanced);

}  // namespace render
