/*
 * Each draw advances one 64-bit state, so results depend only on the seed and the earlier draws.
 */
#include "platform/random.h"

namespace eng {

// PCG32: small, fast and the same on every platform.
void Random::setSeed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  next();
}

uint32_t Random::next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = uint32_t(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float Random::value() { return float(next() >> 8) / float((1u << 24) - 1); }

float Random::range(float a, float b) { return a + (b - a) * value(); }

int Random::range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  // Multiplying and shifting scales the draw to the span without division: for 0 to 10, a draw of
  // 2^31 gives 5.
  return int(int64_t(a) + int64_t((uint64_t(next()) * span) >> 32));
}

}  // namespace eng
