#include "progress/clamped_reads.h"

#include <algorithm>

#include "progress/progress_keys.h"

namespace progress {

int skillLevel(const eng::SettingsStore& store, int n) {
  return std::clamp(store.getInt(skillKey(n)), 0, kMaxSkillLevel);
}

int crowdBonus(const eng::SettingsStore& store) {
  return std::clamp(store.getInt(kCrowdBonus), 0, kMaxCrowdBonus);
}

}  // namespace progress
