#include "platform/crowd_separation.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {

namespace {

// A pair further apart than this many times its reach when the solve begins is left out of it:
// the passes move a sphere far less than that gap, and a pair that closes it anyway is met at
// the next solve.
constexpr float kCandidateReach = 1.25f;

size_t bucketCountFor(size_t n) {
  size_t b = 64;
  while (b < 8 * n) b <<= 1;
  return b;
}

// Spheres sitting on the same point have no direction between them; each pair gets its own
// sideways one so a crowd spawned on one spot fans out instead of moving as a block.
Vec3 splitDirection(uint32_t i, uint32_t j) {
  const uint32_t h = std::min(i, j) * 2654435761u ^ std::max(i, j) * 40503u;
  const float angle = float(h % 3600u) * (3.14159265f / 1800.0f);
  return {std::cos(angle), 0, std::sin(angle)};
}

Vec3 toVec3(CrowdSeparation::Lanes v) { return {v[0], v[1], v[2]}; }

// Summed as glm::dot sums a Vec3's, so that the lanes give the same results to the bit.
float lengthSquared(CrowdSeparation::Lanes v) {
  const CrowdSeparation::Lanes square = v * v;
  return square[0] + square[1] + square[2];
}

bool boxesOverlap(Vec3 center, float radius, Vec3 lo, Vec3 hi) {
  return glm::all(glm::greaterThanEqual(center + radius, lo)) &&
         glm::all(glm::lessThanEqual(center - radius, hi));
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

void CrowdSeparation::solve(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32],
                            int iterations) {
  drift_ = 0;
  if (!setCellSize(spheres)) {
    packed_.clear();
    return;
  }
  // Filed once per solve: a sphere pushed out of its cell is still met from the old one, and a
  // pair that this misses is found at the next solve.
  buildGrid(spheres);
  findCandidates(layerMasks);
  const uint32_t pairs = firstCandidate_[packed_.size()];
  for (int pass = 0; pass < iterations; ++pass) {
    const uint32_t overlapping = masked_ ? relax<true>() : relax<false>();
    masked_ = float(overlapping) < kMaskedBelow * float(pairs);
  }
  float drift2 = 0;  // the root of the largest square is the largest root
  for (size_t k = 0; k < packed_.size(); ++k) {
    Vec3& centre = spheres[packed_[k].id].center;
    const Vec3 at = toVec3(centres_[k]);
    drift2 = std::max(drift2, glm::dot(at - centre, at - centre));
    centre = at;
  }
  drift_ = std::sqrt(drift2);
}

// Cells are columns over the ground. A crowd piles only a few rows high, and the lookups of
// a sphere's neighbouring cells, not the spheres they hold, are most of a search's cost: a
// column's one lookup beats the rows' it replaces. Heights still count in every distance.
CrowdSeparation::Cell CrowdSeparation::cellOf(Vec3 p) const {
  return {int(std::floor(p.x / cellSize_)), int(std::floor(p.z / cellSize_))};
}

size_t CrowdSeparation::bucketOf(Cell c) const {
  const uint32_t h = uint32_t(c.x) * 73856093u ^ uint32_t(c.z) * 83492791u;
  return h & (start_.size() - 1);
}

void CrowdSeparation::buildGrid(const std::vector<SeparationSphere>& spheres) {
  const size_t n = spheres.size();
  const size_t buckets = bucketCountFor(n);
  start_.resize(buckets);
  end_.assign(buckets, 0);  // counts first
  filled_.assign(buckets / 64, 0);
  bucket_.resize(n);
  cells_.resize(n);
  packed_.resize(n);
  centres_.resize(n);
  heights_.resize(n + kChunk);
  lowest_ = {INT32_MAX, INT32_MAX};
  highest_ = {INT32_MIN, INT32_MIN};
  for (size_t i = 0; i < n; ++i) {
    const Cell c = cells_[i] = cellOf(spheres[i].center);
    lowest_ = {std::min(lowest_.x, c.x), std::min(lowest_.z, c.z)};
    highest_ = {std::max(highest_.x, c.x), std::max(highest_.z, c.z)};
    bucket_[i] = uint32_t(bucketOf(c));
    ++end_[bucket_[i]];
    filled_[bucket_[i] >> 6] |= uint64_t(1) << (bucket_[i] & 63);
  }
  // Only filled buckets get places (empty ones are never read past the bitmap), in bucket order.
  uint32_t placed = 0;
  for (size_t word = 0; word < filled_.size(); ++word)
    for (uint64_t bits = filled_[word]; bits; bits &= bits - 1) {
      const size_t b = word * 64 + size_t(std::countr_zero(bits));
      start_[b] = placed;
      placed += end_[b];
      end_[b] = start_[b];
    }
  for (size_t i = 0; i < n; ++i) {
    const SeparationSphere& s = spheres[i];
    const uint32_t k = end_[bucket_[i]]++;
    packed_[k] = {s.radius, s.inverseMass, s.layer, cells_[i], uint32_t(i)};
    centres_[k] = Lanes{s.center.x, s.center.y, s.center.z, 0};
    heights_[k] = s.center.y;
  }
}

void CrowdSeparation::nearbyRanges(Cell c) {
  // Half of the neighbouring columns: a pair in two columns is met from the lower one only.
  // Always five, empty where nothing is filed, so that the search walks the same steps for
  // every sphere and its branches stay predictable.
  static constexpr int kForward[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
  ranges_[0] = rangeOf(c);
  for (size_t r = 1; r < 5; ++r) {
    const Cell next{c.x + kForward[r - 1][0], c.z + kForward[r - 1][1]};
    const bool inBlock = next.x <= highest_.x && next.z >= lowest_.z && next.z <= highest_.z;
    ranges_[r] = inBlock ? rangeOf(next) : Range{0, 0, next};
  }
}

uint32_t CrowdSeparation::nearInHeight(uint32_t k, float farthest) {
  // No pair is near whose heights alone are further apart than the farthest reach: the square
  // of the height gap never exceeds the square of the whole gap, rounded the same way. Entries
  // are read a chunk at a time past a range's end (heights_ is padded for it), so that the short
  // ranges of a spread crowd cost no mispredicted loop exits.
  const float height = heights_[k], farthest2 = farthest * farthest;
  uint32_t count = 0;
  for (uint32_t r = 0; r < 5; ++r) {
    // In its own cell a sphere meets only those after it.
    const uint32_t end = ranges_[r].end;
    uint32_t m = r == 0 ? std::max(ranges_[0].begin, k + 1) : ranges_[r].begin;
    do {
      for (uint32_t j = 0; j < kChunk; ++j, ++m) {
        const float dy = heights_[m] - height;
        near_[count] = r << kRangeShift | m;
        count += (m < end) & (dy * dy < farthest2);
      }
    } while (m < end);
  }
  return count;
}

void CrowdSeparation::findCandidates(const uint32_t (&layerMasks)[32]) {
  const uint32_t n = uint32_t(packed_.size());
  firstCandidate_.resize(n + 1);
  uint32_t count = 0;
  float shareOf[2] = {-1, -1}, share = 0.5f;  // inverse masses of the last pair, and its share
  size_t piled = 0;                           // entries of the ranges of the cell being listed
  for (uint32_t k = 0; k < n; ++k) {
    const Packed& a = packed_[k];
    // Spheres of one cell mostly sit together in bucket order and share their lookups.
    if (k == 0 || !(packed_[k - 1].cell == a.cell)) {
      nearbyRanges(a.cell);
      piled = 0;
      for (const Range& r : ranges_) piled += r.end - r.begin;
      if (near_.size() <= piled) near_.resize(piled + 1);  // the last listing writes one past
    }
    firstCandidate_[k] = count;
    const uint32_t mask = layerMasks[a.layer];
    if (candidates_.size() < count + piled) candidates_.resize(2 * (count + n + piled));
    const auto consider = [&](uint32_t m, Cell cell) {
      const Packed& b = packed_[m];
      // The bucket may hold other cells that hash alike; a pair must be met from one cell only.
      if (!(b.cell == cell) || !(mask >> b.layer & 1u)) return;
      // Crowds are mostly of one mass: the last pair's share is mostly this one's.
      if (a.inverseMass != shareOf[0] || b.inverseMass != shareOf[1]) {
        const float massSum = a.inverseMass + b.inverseMass;
        shareOf[0] = a.inverseMass;
        shareOf[1] = b.inverseMass;
        share = massSum > 0 ? a.inverseMass / massSum : 0.5f;
      }
      const float reach = a.radius + b.radius;
      const float far = reach * kCandidateReach;
      // Written either way and kept if near: whether a neighbour is near is a coin toss the
      // processor would mispredict.
      candidates_[count] = {m, share, reach};
      count += lengthSquared(centres_[m] - centres_[k]) < far * far;
    };
    if (piled > kPiled) {
      const uint32_t listed = nearInHeight(k, (a.radius + maxRadius_) * kCandidateReach);
      for (uint32_t i = 0; i < listed; ++i)
        consider(near_[i] & kEntryBits, ranges_[near_[i] >> kRangeShift].cell);
      continue;
    }
    for (size_t r = 0; r < 5; ++r) {
      // In its own cell a sphere meets only those after it.
      const uint32_t begin = r == 0 ? std::max(ranges_[0].begin, k + 1) : ranges_[r].begin;
      for (uint32_t m = begin; m < ranges_[r].end; ++m) consider(m, ranges_[r].cell);
    }
  }
  firstCandidate_[n] = count;
}

template <bool kMasked>
uint32_t CrowdSeparation::relax() {
  using Mask = int __attribute__((vector_size(16)));
  const uint32_t n = uint32_t(packed_.size());
  Lanes* centres = centres_.data();
  const Candidate* candidates = candidates_.data();
  uint32_t overlapping = 0;
  for (uint32_t k = 0; k < n; ++k) {
    // Each push is measured from where the sphere stood at its turn, so the pairs of one
    // sphere don't wait on each other.
    const Lanes centre = centres[k];
    Lanes moved{0, 0, 0, 0};
    for (uint32_t i = firstCandidate_[k]; i < firstCandidate_[k + 1]; ++i) {
      const Candidate& c = candidates[i];
      Lanes& other = centres[c.index];
      const Lanes d = other - centre;
      const float d2 = lengthSquared(d);
      const bool overlaps = d2 < c.reach * c.reach;
      if (!kMasked && !overlaps) continue;
      overlapping += overlaps;
      // The lighter sphere of the pair moves more.
      const float dist = std::sqrt(d2);
      Lanes push;  // the whole push apart, along the line between the centres
      if (dist > 1e-6f) {
        push = d * ((c.reach - dist) / dist);
      } else {
        const Vec3 split = splitDirection(packed_[k].id, packed_[c.index].id) * c.reach;
        push = Lanes{split.x, split.y, split.z, 0};
      }
      if (kMasked) {
        // A pair apart pushes by zero, and its other sphere is written back as it was.
        const Mask keep = Mask{} - int(overlaps);
        push = Lanes(Mask(push) & keep);
        const Lanes pushed = other + push * (1 - c.shareA);
        other = Lanes((Mask(pushed) & keep) | (Mask(other) & ~keep));
      } else {
        other += push * (1 - c.shareA);
      }
      moved -= push * c.shareA;
    }
    centres[k] = centre + moved;
  }
  return overlapping;
}

CrowdSeparation::Range CrowdSeparation::rangeOf(Cell cell) const {
  const size_t bucket = bucketOf(cell);
  const bool filled = filled_[bucket >> 6] >> (bucket & 63) & 1;
  return {filled ? start_[bucket] : 0, filled ? end_[bucket] : 0, cell};
}

void CrowdSeparation::query(Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const {
  out.clear();
  if (packed_.empty()) return;
  // Spheres are filed where they were before the solve moved them by up to drift_.
  const float reach = maxRadius_ + drift_;
  const glm::dvec2 first = glm::floor(glm::dvec2(lo.x - reach, lo.z - reach) / double(cellSize_));
  const glm::dvec2 last = glm::floor(glm::dvec2(hi.x + reach, hi.z + reach) / double(cellSize_));
  const glm::dvec2 span = last - first + 1.0;
  // Columns outside the block that holds spheres are empty; one more on each side covers
  // rounding at the column edges.
  const glm::dvec2 low(lowest_.x - 1, lowest_.z - 1);
  const glm::dvec2 high(highest_.x + 1, highest_.z + 1);
  if (glm::any(glm::lessThan(last, low)) || glm::any(glm::greaterThan(first, high))) return;
  // A box wider than the crowd (a ground, a long wall) is cheaper to test sphere by sphere.
  if (!(span.x * span.y <= double(packed_.size()))) {
    for (size_t k = 0; k < packed_.size(); ++k)
      if (boxesOverlap(toVec3(centres_[k]), packed_[k].radius, lo, hi)) out.push_back(packed_[k].id);
    return;
  }
  const glm::ivec2 from(glm::max(first, low)), to(glm::min(last, high));
  for (int x = from.x; x <= to.x; ++x)
    for (int z = from.y; z <= to.y; ++z) queryCell({x, z}, lo, hi, out);
}

void CrowdSeparation::queryCell(Cell cell, Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const {
  const Range r = rangeOf(cell);
  for (uint32_t m = r.begin; m < r.end; ++m) {
    const Packed& p = packed_[m];
    if (p.cell == cell && boxesOverlap(toVec3(centres_[m]), p.radius, lo, hi)) out.push_back(p.id);
  }
}

}  // namespace eng
