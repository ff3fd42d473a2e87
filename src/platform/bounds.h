#pragma once
#include <cmath>

#include "platform/math.h"

namespace eng {

// Axis-aligned box.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0.5f};  // half sizes

  bool operator==(const Bounds&) const = default;
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  // The world box around this local box placed by m. Inline: the visibility pass places
  // thousands a frame. The half sizes are summed as whole vectors: summed an axis at a time,
  // they went through memory in pieces that the next wide read had to wait for.
  Bounds transformed(const Mat4& m) const {
    const Vec3 c = Vec3(m * Vec4(center, 1));
    const Vec3 e = glm::abs(Vec3(m[0])) * extents.x + glm::abs(Vec3(m[1])) * extents.y +
                   glm::abs(Vec3(m[2])) * extents.z;
    return {c, e};
  }
};

}  // namespace eng
