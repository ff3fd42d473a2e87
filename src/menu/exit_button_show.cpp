/*
 * Shifts the control aside at creation and back by the same distance, then removes itself so it
 * returns only once.
 */
#include "menu/exit_button_show.h"

#include "menu/menu_values.h"
#include "platform/world.h"

namespace menu {

void ExitButtonShow::onCreate() { gameObject().translate({kHideDistance, 0, 0}, eng::Space::Self); }

void ExitButtonShow::onFrame() {
  timer -= world().time.deltaTime;
  if (timer >= 0) return;
  gameObject().translate({-kHideDistance, 0, 0}, eng::Space::Self);
  gameObject().remove(this);
}

}  // namespace menu
