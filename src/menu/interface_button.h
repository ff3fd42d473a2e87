#pragma once
// An interface button control: a press that hits its own object runs its click actions.
// It works on its own, apart from the menu's dispatch by name, so it can serve panels that the
// menu stops listening to (the not-enough-coins panel) and plain controls like the back button.
#include <functional>
#include <vector>

#include "platform/behaviour.h"

namespace menu {

class InterfaceButton : public eng::Behaviour {
 public:
  std::vector<std::function<void()>> onClick;  // run in order on every press

  void onFrame() override;
  void Click();
};

}  // namespace menu
