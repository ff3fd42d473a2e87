#pragma once
// The price label ("T_COST") under an upgrade button: the price of the skill's next level.
// Computed before the first frame (the scene sets prefsName after adding the behaviour) and
// again on the message "Start" (after a purchase).
#include <cstdint>
#include <string>

#include "platform/behaviour.h"

namespace menu {

// 1200 × 2^(level − 1); 1200 for any level up to 1. 64-bit: high levels pass 2^31.
int64_t upgradePrice(int level);

class UpgradePrice : public eng::Behaviour {
 public:
  std::string prefsName;  // scene: store key of the skill, "skill1" .. "skill4"

  void onStart() override { Start(); }
  void Start();
};

}  // namespace menu
