#pragma once
// The named messages of the menu, declared once here for the menu and the scenes above it.
#include "platform/message_name.h"

namespace menu {

// To "GUI" (`MainMenu`).
inline constexpr eng::Message kRandomSkin{"RandomSkin"};
inline constexpr eng::Message kRewardCoin{"RewardCoin"};
inline constexpr eng::Message kSkillSet{"SkillSet"};
inline constexpr eng::Message kCloseCoinEnough{"CloseCoinEnough"};
// To a pressed achievement button, an upgrade price label, the tip panel.
inline constexpr eng::Message kSetAchiveActive{"SetAchiveActive"};
inline constexpr eng::Message kStart{"Start"};
inline constexpr eng::Message kPlay{"Play"};
// To "8.RateGame".
inline constexpr eng::Message kShowRateWindow{"ShowRateWindow"};
inline constexpr eng::Message kRateAction{"RateAction"};
inline constexpr eng::Message kCancelAction{"CancelAction"};

}  // namespace menu
