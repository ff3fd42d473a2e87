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
  // Files the spheres where they are now, for query.
  void index(const std::vector<SeparationSphere>& spheres);
  // Indices of the spheres of the last index whose bounding boxes overlap the box lo..hi.
  void query(Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const;

 private:
  struct Cell {
    int x, y, z;
  };
  void buildGrid(const std::vector<SeparationSphere>& spheres);
  bool setCellSize(const std::vector<SeparationSphere>& spheres);
  void queryCell(Cell cell, Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const;
  void relax(std::vector<SeparationSphere>& spheres, const uint32_t (&layerMasks)[32]);
  void visitCell(std::vector<SeparationSphere>& spheres, uint32_t i, Cell cell, uint32_t from,
                 const uint32_t (&layerMasks)[32]);
  static void pushApart(SeparationSphere& a, SeparationSphere& b, Vec3 d, float dist, float reach, uint32_t i, uint32_t j);
  size_t bucketOf(int x, int y, int z) const;
  Cell cellOf(Vec3 p) const;

  float cellSize_ = 1;
  float maxRadius_ = 0;
  std::vector<SeparationSphere> indexed_;  // the spheres of the last index
  int minY_ = 0, maxY_ = 0;        // rows of cells in y that hold spheres
  std::vector<Cell> cells_;        // cell of each sphere
  std::vector<uint32_t> start_;    // first entry of each bucket in order_, plus an end marker
  std::vector<uint32_t> order_;    // sphere indices sorted by bucket
  std::vector<uint32_t> scratch_;  // fill cursors while sorting
};

}  // namespace eng
