#pragma once
// A weekly calendar button ("b_day1" .. "b_day7"): today's reward glows green and pulses;
// every other day is dimmed (claimed days darker) and cannot be pressed.
#include "platform/behaviour.h"

namespace menu {

class WeekReward : public eng::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace menu
