#pragma once
// Lifts the text label on its object above sprites of lower drawing order.
#include "platform/behaviour.h"

namespace match_flow {

class OnTextLayer : public eng::Behaviour {
 public:
  int Order = 0;  // drawing order; 0 means 600

  static constexpr int kDefaultOrder = 600;

  void onCreate() override;
};

}  // namespace match_flow
