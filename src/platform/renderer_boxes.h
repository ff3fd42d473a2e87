#pragma once
// The world boxes of the renderers a visibility pass looks at, one column a coordinate: the
// frustum test streams over the columns for all of them at once, in lanes, where a test box by
// box went through each renderer.
#include <cstdint>
#include <vector>

#include "platform/bounds.h"

namespace eng {

struct Frustum;

struct RendererBoxes {
  std::vector<float> centerX, centerY, centerZ, extentX, extentY, extentZ;
  // 1 where the box counts (its renderer is live), else 0: a box that does not count is never
  // seen. Words rather than flags, so the test's lanes stay one width.
  std::vector<uint32_t> live;
  // After test(): 1 where a live box lies in at least one of the frusta, else 0.
  std::vector<uint32_t> seen;

  void resize(size_t n);
  void set(size_t i, const Bounds& box, bool counts);
  size_t size() const { return live.size(); }
  // The same answer as boundsInFrustum box by box, sums in the same order.
  void test(const std::vector<Frustum>& frusta);
};

}  // namespace eng
