/*
 * Fits a mesh's box to its vertices, stored as centre and half sizes.
 */
#include "platform/bounds.h"

#include <cmath>

#include "platform/mesh.h"

namespace eng {

void Mesh::computeBounds() {
  if (vertices.empty()) {
    bounds = {Vec3(0), Vec3(0)};
    return;
  }
  // Starting from a vertex, not zero, keeps the origin from stretching the box.
  Vec3 lo = vertices[0].position, hi = lo;
  for (const Vertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace eng
