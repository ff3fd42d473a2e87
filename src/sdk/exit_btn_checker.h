#pragma once
// Every frame: the back key went down and the channel has its own exit dialog -> open it.
#include "platform/behaviour.h"

namespace Umbrix {

class ExitBtnChecker : public eng::Behaviour {
 public:
  void onFrame() override;
};

}  // namespace Umbrix
