/*
 * Adds loading of scene "main" to the neighbouring button's clicks, if one exists.
 */
#include "menu/back.h"

#include "menu/interface_button.h"
#include "platform/world.h"

namespace menu {

void Back::onCreate() {
  Backbtn = gameObject().get<InterfaceButton>();
  if (Backbtn) Backbtn->onClick.push_back([&w = world()] { w.loadScene("main"); });
}

}  // namespace menu
