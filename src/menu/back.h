#pragma once
// A back button: its interface button control loads the scene "main".
#include "platform/behaviour.h"

namespace menu {

class InterfaceButton;

class Back : public eng::Behaviour {
 public:
  InterfaceButton* Backbtn = nullptr;  // the control on the same object, taken when created

  void onCreate() override;
};

}  // namespace menu
