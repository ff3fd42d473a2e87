/*
 * Works out axis-aligned boxes, as centre and half sizes, around a mesh's vertices and around a
 * box placed by a matrix.
 */
#include "platform/bounds.h"

#include <cmath>

#include "platform/mesh.h"

namespace eng {

Bounds Bounds::transformed(const Mat4& m) const {
  const Vec3 c = Vec3(m * Vec4(center, 1));
  Vec3 e{0};
  // Absolute values stop the turned axes from cancelling each other: half sizes 1, 1, 1 turned 45
  // degrees about y give about 1.41, 1, 1.41.
  for (int axis = 0; axis < 3; ++axis)
    for (int k = 0; k < 3; ++k) e[axis] += std::abs(m[k][axis]) * extents[k];
  return {c, e};
}

void Mesh::computeBounds() {
  if (vertices.empty()) {
    bounds = {Vec3(0), Vec3(0)};
    return;
  }
  Vec3 lo = vertices[0].position, hi = lo;
  for (const Vertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace eng
