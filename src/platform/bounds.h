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
  // thousands a frame.
  Bounds transformed(const Mat4& m) const {
    const Vec3 c = Vec3(m * Vec4(center, 1));
    Vec3 e{0};
    for (int axis = 0; axis < 3; ++axis)
      for (int k = 0; k < 3; ++k) e[axis] += std::abs(m[k][axis]) * extents[k];
    return {c, e};
  }
};

}  // namespace eng
