#include "menu/interface_button.h"

#include "menu/menu_values.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace menu {

void InterfaceButton::onFrame() {
  auto& w = world();
  auto* camera = w.mainCamera();
  if (!w.input.pointerDown || !camera) return;
  const eng::Ray ray = camera->screenPointToRay(w.input.pointer, w.screenSize);
  if (auto hit = w.physics().raycast(ray.origin, ray.direction, kRayLength); hit && hit->object == ref())
    Click();
}

void InterfaceButton::Click() {
  // Copied first: an action may destroy this control.
  const auto actions = onClick;
  for (const auto& action : actions)
    if (action) action();
}

}  // namespace menu
