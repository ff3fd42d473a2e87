/*
 * Opens the channel's exit dialog on the back key, taking the key first so it counts once.
 */
#include "sdk/exit_btn_checker.h"

#include "platform/world.h"
#include "sdk/umbrix_sdk.h"

namespace Umbrix {

void ExitBtnChecker::onAfterFrame() {
  if (!world().input.keyDown(eng::Key::Back)) return;
  UmbrixSdk& sdk = UmbrixSdk::Instance(world());
  if (!sdk.HasExit()) return;
  world().input.takeKey(eng::Key::Back);
  sdk.Exit();
}

}  // namespace Umbrix
