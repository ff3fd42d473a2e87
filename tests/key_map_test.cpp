// The pair keys the contact pass refills every step, and values kept by key.
#include "platform/key_map.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyMap, EachKeyGoesInOnceThroughGrowthAndClearing) {
  eng::KeySet keys;
  // Keys of colliders paired as the contact pass makes them, far more than the first table holds.
  for (int round = 0; round < 2; ++round) {
    for (uint64_t a = 1; a <= 40; ++a)
      for (uint64_t b = a + 1; b <= 41; ++b) EXPECT_TRUE(keys.insert(a << 32 | b).second);
    for (uint64_t a = 1; a <= 40; ++a)
      for (uint64_t b = a + 1; b <= 41; ++b) EXPECT_FALSE(keys.insert(a << 32 | b).second);
    keys.clear();
  }
}

TEST(KeyMap, ValuesStayWithTheirKeysThroughGrowthAndStartAfreshAfterClearing) {
  eng::KeyMap<uint32_t> map;
  EXPECT_EQ(map.find(4096), nullptr);  // nothing to look in yet
  for (int round = 0; round < 2; ++round) {
    for (uint64_t k = 1; k <= 500; ++k) {
      auto [value, added] = map.insert(k * 4096);
      EXPECT_TRUE(added);
      EXPECT_EQ(value, 0u);  // never a value left from before the clearing
      value = uint32_t(k + round);
    }
    for (uint64_t k = 1; k <= 500; ++k) {
      ASSERT_NE(map.find(k * 4096), nullptr);
      EXPECT_EQ(*map.find(k * 4096), k + round);
      EXPECT_FALSE(map.insert(k * 4096).second);
    }
    EXPECT_EQ(map.find(501 * 4096), nullptr);
    map.clear();
    EXPECT_EQ(map.find(4096), nullptr);
  }
}

}  // namespace
