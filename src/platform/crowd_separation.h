#pragma once
// Pushes overlapping spheres apart: the cheap stand-in for rigid-body contacts inside a crowd.
// A spatial hash finds the neighbours, so one pass costs O(spheres), not O(spheres²).
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace eng {

struct SeparationSphere {
  Vec3 center{0};
  float radius = 0.5f;
  float inverseMass = 1;  // the lighter sphere of a pair moves more
  int layer = 0;          // 0..31
};

class CrowdSeparation {
 public:
  // Moves the centres so that no two spheres overlap, as far as `iterations` relaxation
  // passes get. Spheres on layers whose bit is clear in layerMasks[a] are left alone.
  void solve(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32], int iterations);

 private:
  struct Cell {
    int x, y, z;
  };
  void buildGrid(const std::vector<SeparationSphere>& spheres);
  void relax(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32]);
  void pushApart(std::vector<SeparationSphere>& spheres, uint32_t i, uint32_t j, const uint32_t (&layerMasks)[32]);
  size_t bucketOf(int x, int y, int z) const;
  Cell cellOf(Vec3 p) const;

  float cellSize_ = 1;
  std::vector<Cell> cells_;        // cell of each sphere
  std::vector<uint32_t> start_;    // first entry of each bucket in order_, plus an end marker
  std::vector<uint32_t> order_;    // sphere indices sorted by bucket
  std::vector<uint32_t> scratch_;  // fill cursors while sorting
};

}  // namespace eng
