// Records kept for tests and traces stay bounded over a long session and keep the latest.
#include "platform/recent_records.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentRecords, ALongSessionKeepsOnlyTheLatestInOrder) {
  std::vector<int> records;
  for (int i = 0; i < 10000; ++i) eng::keepRecent(records, i, 100);
  EXPECT_LE(records.size(), 100u);
  EXPECT_GE(records.size(), 50u);
  EXPECT_EQ(records.back(), 9999);
  for (size_t k = 1; k < records.size(); ++k) EXPECT_EQ(records[k], records[k - 1] + 1);
}

}  // namespace
