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

bool CrowdSeparation::setCellSize(const std::vector<SeparationSphere>& spheres) {
  maxRadius_ = 0;
  for (const SeparationSphere& s : spheres) maxRadius_ = std::max(maxRadius_, s.radius);
  if (!(maxRadius_ > 0)) return false;
  // Two overlapping spheres are at most one cell apart on each axis.
  cellSize_ = 2 * maxRadius_;
  return true;
}

void CrowdSeparation::solve(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32], int iterations) {
  if (spheres.size() < 2 || !setCellSize(spheres)) return;
  for (int pass = 0; pass < iterations; ++pass) {
    buildGrid(spheres);
    relax(spheres, layerMasks);
  }
}

void CrowdSeparation::index(const std::vector<SeparationSphere>& spheres) {
  indexed_ = spheres;
  if (!setCellSize(spheres)) maxRadius_ = cellSize_ = 1;
  buildGrid(spheres);
}

void CrowdSeparation::query(Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const {
  out.clear();
  if (indexed_.empty()) return;
  const glm::dvec3 first = glm::floor(glm::dvec3(lo - maxRadius_) / double(cellSize_));
  const glm::dvec3 last = glm::floor(glm::dvec3(hi + maxRadius_) / double(cellSize_));
  const glm::dvec3 span = last - first + 1.0;
  // A box wider than the crowd (a ground, a long wall) is cheaper to test sphere by sphere.
  if (!(span.x * span.y * span.z <= double(indexed_.size()))) {
    for (uint32_t i = 0; i < indexed_.size(); ++i) {
      const SeparationSphere& s = indexed_[i];
      if (glm::all(glm::greaterThanEqual(s.center + s.radius, lo)) && glm::all(glm::lessThanEqual(s.center - s.radius, hi)))
        out.push_back(i);
    }
    return;
  }
  for (int x = int(first.x); x <= int(last.x); ++x)
    for (int y = int(first.y); y <= int(last.y); ++y)
      for (int z = int(first.z); z <= int(last.z); ++z) queryCell({x, y, z}, lo, hi, out);
}

void CrowdSeparation::queryCell(Cell cell, Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const {
  const size_t b = bucketOf(cell.x, cell.y, cell.z);
  for (uint32_t k = start_[b]; k < start_[b + 1]; ++k) {
    const uint32_t i = order_[k];
    const Cell c = cells_[i];
    const SeparationSphere& s = indexed_[i];
    if (c.x == cell.x && c.y == cell.y && c.z == cell.z && glm::all(glm::greaterThanEqual(s.center + s.radius, lo)) &&
        glm::all(glm::lessThanEqual(s.center - s.radius, hi)))
      out.push_back(i);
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
  minY_ = INT32_MAX;
  maxY_ = INT32_MIN;
  for (size_t i = 0; i < n; ++i) {
    cells_[i] = cellOf(spheres[i].center);
    minY_ = std::min(minY_, cells_[i].y);
    maxY_ = std::max(maxY_, cells_[i].y);
    ++start_[bucketOf(cells_[i].x, cells_[i].y, cells_[i].z) + 1];
  }
  for (size_t b = 1; b < start_.size(); ++b) start_[b] += start_[b - 1];
  std::vector<uint32_t>& cursor = scratch_;
  cursor.assign(start_.begin(), start_.end() - 1);
  for (size_t i = 0; i < n; ++i) order_[cursor[bucketOf(cells_[i].x, cells_[i].y, cells_[i].z)]++] = uint32_t(i);
}

void CrowdSeparation::relax(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32]) {
  // Half of the neighbouring cells: a pair in two cells is met from the lower one only.
  static constexpr int kForward[13][3] = {{0, 0, 1},  {0, 1, -1}, {0, 1, 0},  {0, 1, 1},  {1, -1, -1},
                                          {1, -1, 0}, {1, -1, 1}, {1, 0, -1}, {1, 0, 0},  {1, 0, 1},
                                          {1, 1, -1}, {1, 1, 0},  {1, 1, 1}};
  const uint32_t n = uint32_t(spheres.size());
  for (uint32_t i = 0; i < n; ++i) {
    const Cell c = cells_[i];
    visitCell(spheres, i, c, i + 1, layerMasks);
    for (const auto& d : kForward) {
      // A flat crowd fills one row of cells in y; the rows above and below are empty.
      if (c.y + d[1] < minY_ || c.y + d[1] > maxY_) continue;
      visitCell(spheres, i, {c.x + d[0], c.y + d[1], c.z + d[2]}, 0, layerMasks);
    }
  }
}

void CrowdSeparation::visitCell(std::vector<SeparationSphere>& spheres, uint32_t i, Cell cell, uint32_t from,
                                const uint32_t (&layerMasks)[32]) {
  const size_t bucket = bucketOf(cell.x, cell.y, cell.z);
  const uint32_t end = start_[bucket + 1];
  SeparationSphere& a = spheres[i];
  for (uint32_t k = start_[bucket]; k < end; ++k) {
    const uint32_t j = order_[k];
    if (j < from) continue;
    SeparationSphere& b = spheres[j];
    const Vec3 d = b.center - a.center;
    const float reach = a.radius + b.radius;
    const float d2 = glm::dot(d, d);
    if (d2 >= reach * reach) continue;
    // The bucket may hold other cells that hash alike; a pair must be met from one cell only.
    const Cell cj = cells_[j];
    if (cj.x != cell.x || cj.y != cell.y || cj.z != cell.z) continue;
    if (!(layerMasks[a.layer] >> b.layer & 1u)) continue;
    pushApart(a, b, d, std::sqrt(d2), reach, i, j);
  }
}

void CrowdSeparation::pushApart(SeparationSphere& a, SeparationSphere& b, Vec3 d, float dist, float reach, uint32_t i,
                                uint32_t j) {
  const Vec3 normal = dist > 1e-6f ? d / dist : splitDirection(i, j);
  const float massSum = a.inverseMass + b.inverseMass;
  const float shareA = massSum > 0 ? a.inverseMass / massSum : 0.5f;
  const float depth = reach - dist;
  a.center -= normal * (depth * shareA);
  b.center += normal * (depth * (1 - shareA));
}

}  // namespace eng
