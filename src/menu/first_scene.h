#pragma once
// The opening screen: loads "menu" after 1.5 s, or 2.5 s on a fresh installation.
#include "platform/behaviour.h"

namespace menu {

class FirstScene : public eng::Behaviour {
 public:
  float timer = 0;  // seconds left; 9999 once the load was asked for

  void onCreate() override;
  void onFrame() override;
};

}  // namespace menu
