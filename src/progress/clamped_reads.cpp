/*
 * Reads stored progress and forces it into its limits, so that out-of-range values in the store
 * don't reach callers.
 */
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

std::string nickname(const eng::SettingsStore& store) {
  std::string name = store.getString(kNickname);
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and aren't counted, so the cut falls before
    // a whole character.
    const bool startsCharacter = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++chars > kMaxNicknameChars) {
      name.resize(i);
      break;
    }
  }
  return name;
}

}  // namespace progress
