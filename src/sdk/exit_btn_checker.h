#pragma once
// Every frame: the back key went down and the channel has its own exit dialog -> open it.
// It looks after the frame step, so a screen that uses the key for itself (a menu page going
// back to the play page) takes it first.
#include "platform/behaviour.h"

namespace Umbrix {

class ExitBtnChecker : public eng::Behaviour {
 public:
  void onAfterFrame() override;
};

}  // namespace Umbrix
