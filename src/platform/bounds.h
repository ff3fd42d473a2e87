#pragma once
#include "platform/math.h"

namespace eng {

// Axis-aligned box.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0.5f};  // half sizes

  bool operator==(const Bounds&) const = default;
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  // The world box around this local box placed by m.
  Bounds transformed(const Mat4& m) const;
};

}  // namespace eng
