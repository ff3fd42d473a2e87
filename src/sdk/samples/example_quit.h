#pragma once
// Sample quit button: opens the channel's exit dialog.
#include "platform/behaviour.h"

class ExampleQuit : public eng::Behaviour {
 public:
  eng::Ref Quitbtn;  // object with a sdk::ClickButton

  void onStart() override;
};
