#pragma once
// Removes its control once more than half of the skins have been bought with coins.
#include "platform/behaviour.h"

namespace menu {

class DelButtonBuySkin : public eng::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace menu
