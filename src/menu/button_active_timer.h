#pragma once
// Makes its control pressable (tag "Button") 0.6 s after the control is created.
#include "platform/behaviour.h"

namespace menu {

class ButtonActiveTimer : public eng::Behaviour {
 public:
  float timer = 0;  // seconds since creation

  void onCreate() override;
  void onFrame() override;
};

}  // namespace menu
