/*
 * Tests many boxes against all frusta by streaming over columns of floats. Entries are sized by
 * resize() and filled by set(), then test() gathers every frustum's answer into seen, and
 * firstChange() skips runs of live entries whose answer stands. After a resize, test() must run
 * before firstChange(), as only test() gives seen its new length.
 */
#include "platform/renderer_boxes.h"

#include "platform/camera.h"

namespace eng {

void RendererBoxes::resize(size_t n) {
  for (std::vector<float>* column : {&centerX, &centerY, &centerZ, &extentX, &extentY, &extentZ})
    column->resize(n);
  live.resize(n);
  shown.resize(n);
}

void RendererBoxes::set(size_t i, const Bounds& box, bool counts, bool wasShown) {
  centerX[i] = box.center.x;
  centerY[i] = box.center.y;
  centerZ[i] = box.center.z;
  extentX[i] = box.extents.x;
  extentY[i] = box.extents.y;
  extentZ[i] = box.extents.z;
  live[i] = counts;
  shown[i] = wasShown;
}

bool RendererBoxes::holds(size_t i, const Bounds& box) const {
  // A NaN coordinate never equals itself, so such an entry never counts as held.
  return centerX[i] == box.center.x && centerY[i] == box.center.y && centerZ[i] == box.center.z &&
         extentX[i] == box.extents.x && extentY[i] == box.extents.y && extentZ[i] == box.extents.z;
}

void RendererBoxes::test(const std::vector<Frustum>& frusta) {
  const size_t n = size();
  seen.assign(n, 0);
  const float *cx = centerX.data(), *cy = centerY.data(), *cz = centerZ.data();
  const float *ex = extentX.data(), *ey = extentY.data(), *ez = extentZ.data();
  uint32_t* out = seen.data();
  for (const Frustum& f : frusta) {
    // A box is outside when fully behind one plane; a box in no frustum so far stays unseen.
    for (size_t i = 0; i < n; ++i) {
      uint32_t inside = 1;
      for (int p = 0; p < 6; ++p) {
        const Vec4& plane = f.planes[p];
        const Vec3& s = f.spans[p];
        const float r = s.x * ex[i] + s.y * ey[i] + s.z * ez[i];
        const float d = plane.x * cx[i] + plane.y * cy[i] + plane.z * cz[i];
        // With r = 2, a centre at -1.5 gives 0.5 and stays inside; at -2.5 it gives -0.5 and is
        // out. The negated compare keeps a NaN sum inside.
        inside &= uint32_t(!(d + plane.w + r < 0));
      }
      out[i] |= inside;
    }
  }
  for (size_t i = 0; i < n; ++i) out[i] &= live[i];
}

size_t RendererBoxes::firstChange(size_t from) const {
  const size_t n = size();
  size_t i = from;
  while (i < n && live[i] && seen[i] == shown[i]) ++i;
  return i;
}

}  // namespace eng
