#pragma once
// Uniform random numbers from one seeded generator, so seeded runs repeat exactly.
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);
  uint32_t next();
  float value();                  // [0, 1]
  float range(float a, float b);  // both ends included
  int range(int a, int b);        // a included, b excluded; a when b <= a

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace eng
