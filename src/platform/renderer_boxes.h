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
  // 1 where the renderer shows as seen from the last pass, else 0.
  std::vector<uint32_t> shown;
  // After test(): 1 where a live box lies in at least one of the frusta, else 0.
  std::vector<uint32_t> seen;

  void resize(size_t n);
  void set(size_t i, const Bounds& box, bool counts, bool wasShown);
  // Whether entry i holds exactly this box: then its frustum answer holds too.
  bool holds(size_t i, const Bounds& box) const;
  size_t size() const { return live.size(); }
  // The same answer as boundsInFrustum box by box, sums in the same order.
  void test(const std::vector<Frustum>& frusta);
  // After test(): the first entry from `from` on that is seen otherwise than it shows or does
  // not count, or size(). The rest need no visit: nothing about them changes.
  size_t firstChange(size_t from) const;
};

}  // namespace eng
