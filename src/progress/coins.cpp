/*
 * Applies a signed change to the stored coin count.
 */
#include "progress/coins.h"

#include <algorithm>
#include <limits>

#include "progress/progress_keys.h"

namespace progress {

int32_t addGold(eng::SettingsStore& store, int64_t amount) {
  // Widened before adding: 2147483647 + 5000 stays exact here and is then clamped to 2147483647.
  const int64_t sum = int64_t(store.getInt(kGold)) + amount;
  const auto gold = int32_t(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  store.setInt(kGold, gold);
  return gold;
}

}  // namespace progress
