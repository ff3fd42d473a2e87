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
  // Indices of the spheres of the last solve, where it left them, whose bounding boxes overlap
  // the box lo..hi.
  void query(Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const;

  // A centre as the passes keep it: x, y, z and a zero, so that one vector instruction does
  // each step of a push on all three axes.
  using Lanes = float __attribute__((vector_size(16)));

 private:
  struct Cell {
    int x, z;
    bool operator==(const Cell&) const = default;
  };
  // A sphere as the grid files it, stored in bucket order so that a cell's spheres sit together.
  // Its centre lives in centres_, at the same place: the passes read nothing else of it.
  struct Packed {
    float radius;
    float inverseMass;
    int layer;
    Cell cell;
    uint32_t id;  // index in the caller's list
  };
  bool setCellSize(const std::vector<SeparationSphere>& spheres);
  void buildGrid(const std::vector<SeparationSphere>& spheres);
  // One pass; returns how many pairs overlapped. Where nearly all pairs of a crowd overlap, a
  // branch past the others is well predicted and cheapest; where many don't, its mispredictions
  // cost more than pushing every pair with the push of those apart masked to zero. The passes
  // give the same results either way, to the bit; the last pass picks the next one's way.
  template <bool kMasked>
  uint32_t relax();
  static constexpr float kMaskedBelow = 0.85f;  // share of overlapping pairs
  struct Range {
    uint32_t begin, end;  // entries of packed_ in the cell's bucket
    Cell cell;
  };
  Range rangeOf(Cell cell) const;  // empty where nothing is filed
  void nearbyRanges(Cell cell);
  // Lists in near_ the entries of ranges_ that sphere k may reach by height, in range and entry
  // order, each with its range's index above kRangeShift; returns how many.
  uint32_t nearInHeight(uint32_t k, float farthest);
  static constexpr uint32_t kChunk = 4;
  // Ranges holding more entries than this in all are narrowed by height before the closer look.
  static constexpr size_t kPiled = 16;
  static constexpr uint32_t kRangeShift = 29;  // entries of packed_ stay below 2^29
  static constexpr uint32_t kEntryBits = (1u << kRangeShift) - 1;
  void findCandidates(const uint32_t (&layerMasks)[32]);
  // A sphere another may push, with the share of the push that moves the pushing sphere and
  // the distance below which the two overlap.
  struct Candidate {
    uint32_t index;  // in packed_
    float shareA;
    float reach;
  };
  void queryCell(Cell cell, Vec3 lo, Vec3 hi, std::vector<uint32_t>& out) const;
  size_t bucketOf(Cell c) const;
  Cell cellOf(Vec3 p) const;

  float cellSize_ = 1;
  float maxRadius_ = 0;
  float drift_ = 0;                    // how far the last solve moved a sphere at most
  Cell lowest_{0, 0}, highest_{0, 0};  // the corners of the block of columns that hold spheres
  std::vector<uint32_t> start_;        // first entry of each filled bucket in packed_
  std::vector<uint32_t> end_;          // and the entry after its last
  std::vector<uint64_t> filled_;       // a bit per bucket that holds spheres: most lookups end here
  std::vector<uint32_t> bucket_;       // bucket of each sphere, by caller's index
  std::vector<Cell> cells_;            // and its cell
  std::vector<Packed> packed_;
  std::vector<Lanes> centres_;  // per entry of packed_, where the passes have moved it; w is 0
  std::vector<float> heights_;  // per entry of packed_, its height as filed, and a chunk of padding
  std::vector<uint32_t> near_;  // the entries nearInHeight lists
  Range ranges_[5];             // the own column and the forward ones of the sphere being listed
  bool masked_ = false;         // whether the next pass masks the pushes of pairs apart
  // The spheres each entry of packed_ may push, in the order the passes meet them: those after it
  // in its own cell, then those of the forward cells, on layers it collides with. The cells stay
  // as filed for the whole solve, so every pass walks the same flat lists.
  std::vector<uint32_t> firstCandidate_;  // per entry of packed_, plus an end marker
  std::vector<Candidate> candidates_;
};

}  // namespace eng
