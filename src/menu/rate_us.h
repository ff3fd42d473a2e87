#pragma once
// The rating prompt on "8.RateGame": in view at local (0, 0, 0), away at (700, 0, 0).
#include "platform/behaviour.h"

namespace menu {

class RateUs : public eng::Behaviour {
 public:
  int countTik = 0;

  void ShowRateWindow();
  void RateAction();    // "b_rate": the player accepts
  void CancelAction();  // "b_norate": the player declines
};

}  // namespace menu
