#pragma once
// Sample scene selector: its button loads "ExampleAD" in the background.
#include "platform/behaviour.h"

class sceneManager : public eng::Behaviour {
 public:
  static constexpr const char* kExampleScene = "ExampleAD";

  eng::Ref ADbtn;  // object with a sdk::ClickButton

  void onStart() override;
};
