#pragma once
// On the daily gift button "b_daily": removes the button on a day the gift was already taken.
#include "platform/behaviour.h"

namespace menu {

class DailyRewardDestroy : public eng::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace menu
