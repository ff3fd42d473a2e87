#pragma once
// Keeps its control out of view (999 along its own right axis) for `timer` seconds.
#include "platform/behaviour.h"

namespace menu {

class ExitButtonShow : public eng::Behaviour {
 public:
  float timer = 0;  // scene: delay in seconds

  void onCreate() override;
  void onFrame() override;
};

}  // namespace menu
