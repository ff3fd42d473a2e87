#include "platform/crowd_separation.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

size_t bucketCountFor(size_t n) {
  size_t b = 64;
  while (b < 2 * n) b <<= 1;
  return b;
}

// Spheres sitting on the same point have no direction between them; each pair gets its own
// sideways one so a crowd spawned on one spot fans out instead of moving as a block.
Vec3 splitDirection(uint32_t i, uint32_t j) {
  const uint32_t h = i * 2654435761u ^ j * 40503u;
  const float angle = float(h % 3600u) * (3.14159265f / 1800.0f);
  return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

void CrowdSeparation::solve(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32], int iterations) {
  if (spheres.size() < 2) return;
  float maxRadius = 0;
  for (const SeparationSphere& s : spheres) maxRadius = std::max(maxRadius, s.radius);
  if (maxRadius <= 0) return;
  // Two overlapping spheres are at most one cell apart on each axis.
  cellSize_ = 2 * maxRadius;
  for (int pass = 0; pass < iterations; ++pass) {
    buildGrid(spheres);
    relax(spheres, layerMasks);
  }
}

CrowdSeparation::Cell CrowdSeparation::cellOf(Vec3 p) const {
  return {int(std::floor(p.x / cellSize_)), int(std::floor(p.y / cellSize_)), int(std::floor(p.z / cellSize_))};
}

size_t CrowdSeparation::bucketOf(int x, int y, int z) const {
  const uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(z) * 83492791u;
  return h & (start_.size() - 2);
}

void CrowdSeparation::buildGrid(const std::vector<SeparationSphere>& spheres) {
  const size_t n = spheres.size();
  start_.assign(bucketCountFor(n) + 1, 0);
  cells_.resize(n);
  order_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    cells_[i] = cellOf(spheres[i].center);
    ++start_[bucketOf(cells_[i].x, cells_[i].y, cells_[i].z) + 1];
  }
  for (size_t b = 1; b < start_.size(); ++b) start_[b] += start_[b - 1];
  std::vector<uint32_t>& cursor = scratch_;
  cursor.assign(start_.begin(), start_.end() - 1);
  for (size_t i = 0; i < n; ++i) order_[cursor[bucketOf(cells_[i].x, cells_[i].y, cells_[i].z)]++] = uint32_t(i);
}

void CrowdSeparation::relax(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32]) {
  const uint32_t n = uint32_t(spheres.size());
  for (uint32_t i = 0; i < n; ++i) {
    const Cell c = cells_[i];
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dz = -1; dz <= 1; ++dz) {
          const size_t b = bucketOf(c.x + dx, c.y + dy, c.z + dz);
          for (uint32_t k = start_[b]; k < start_[b + 1]; ++k) {
            const uint32_t j = order_[k];
            // Each pair once, from its lower index; the cell test drops hash collisions.
            if (j <= i) continue;
            const Cell cj = cells_[j];
            if (cj.x != c.x + dx || cj.y != c.y + dy || cj.z != c.z + dz) continue;
            pushApart(spheres, i, j, layerMasks);
          }
        }
  }
}

void CrowdSeparation::pushApart(std::vector<SeparationSphere>& spheres, uint32_t i, uint32_t j,
                                const uint32_t (&layerMasks)[32]) {
  SeparationSphere& a = spheres[i];
  SeparationSphere& b = spheres[j];
  if (!(layerMasks[a.layer] >> b.layer & 1u)) return;
  const Vec3 d = b.center - a.center;
  const float reach = a.radius + b.radius;
  const float d2 = glm::dot(d, d);
  if (d2 >= reach * reach) return;
  const float dist = std::sqrt(d2);
  const Vec3 normal = dist > 1e-6f ? d / dist : splitDirection(i, j);
  const float massSum = a.inverseMass + b.inverseMass;
  const float shareA = massSum > 0 ? a.inverseMass / massSum : 0.5f;
  const float depth = reach - dist;
  a.center -= normal * (depth * shareA);
  b.center += normal * (depth * (1 - shareA));
}

}  // namespace eng
