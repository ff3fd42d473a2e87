// The back key in a match: a pop-up that blocks the field closes as its own "no" does.
#include "match_flow/main_system.h"
#include "match_flow/named_objects.h"
#include "platform/world.h"

namespace match_flow {

void MainSystem::BackKey() {
  eng::World& w = world();
  if (!w.input.keyDown(eng::Key::Back)) return;
  const char* no = nullptr;
  if (stepGame == 3)
    no = kToMenuButton;
  else if (ht2 == 1)
    no = kNoCrowdButton;
  else if (stepGame == 1 && w.find(kExtraTimeObject))
    no = kNoExtraTimeButton;
  // With no pop-up the key is left to the channel's exit dialog.
  if (!no) return;
  w.input.takeKey(eng::Key::Back);
  PressButton(no);
}

}  // namespace match_flow
