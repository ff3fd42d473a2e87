// The set of pair keys the contact pass refills every step.
#include "platform/key_set.h"

#include <gtest/gtest.h>

namespace {

TEST(KeySet, EachKeyGoesInOnceThroughGrowthAndClearing) {
  eng::KeySet keys;
  // Keys of colliders paired as the contact pass makes them, far more than the first table holds.
  for (int round = 0; round < 2; ++round) {
    for (uint64_t a = 1; a <= 40; ++a)
      for (uint64_t b = a + 1; b <= 41; ++b) EXPECT_TRUE(keys.insert(a << 32 | b));
    for (uint64_t a = 1; a <= 40; ++a)
      for (uint64_t b = a + 1; b <= 41; ++b) EXPECT_FALSE(keys.insert(a << 32 | b));
    keys.clear();
  }
}

}  // namespace
