#pragma once
// A pressable control of the sample scenes: a tap whose main-camera ray hits this object's
// collider runs the click handlers.
#include <functional>
#include <vector>

#include "platform/behaviour.h"

namespace sdk {

class ClickButton : public eng::Behaviour {
 public:
  std::vector<std::function<void()>> onClick;

  void onFrame() override;
  void click();
};

// Adds a click handler to the ClickButton of the object, if it has one.
void bindClick(const eng::Ref& button, std::function<void()> handler);

}  // namespace sdk
