/*
 * Binds the quit button to the bridge's exit; the handler captures the world, not this object.
 */
#include "sdk/samples/example_quit.h"

#include "sdk/android/pell_receive.h"
#include "sdk/samples/click_button.h"

void ExampleQuit::onStart() {
  sdk::bindClick(Quitbtn, [&w = world()] { PellReceive::GetInstance(w).Exit(); });
}
