#include "menu/interface_button.h"

#include "menu/menu_values.h"
#include "platform/tapped_object.h"

namespace menu {

void InterfaceButton::onFrame() {
  if (eng::tappedObject(world(), kRayLength) == ref()) Click();
}

void InterfaceButton::Click() {
  // Copied first: an action may destroy this control.
  const auto actions = onClick;
  for (const auto& action : actions)
    if (action) action();
}

}  // namespace menu
