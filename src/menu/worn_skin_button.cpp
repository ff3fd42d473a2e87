/*
 * Each frame, compares the skin MainMenu has on show with the stored worn one and sets the
 * button's collider, texts and tint to match. All four are written both ways, so browsing on to
 * another skin brings the normal button back.
 */
#include "menu/worn_skin_button.h"

#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/named_objects.h"
#include "platform/physics.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"
#include "sdk/named_objects.h"

namespace menu {

void WornSkinButton::onFrame() {
  const eng::GameObject* gui = named(world(), Umbrix::kGuiObject);
  const MainMenu* m = gui ? gui->get<MainMenu>() : nullptr;
  // Without a MainMenu there is no skin to compare, so the button stays as it was.
  if (!m) return;
  const bool worn = m->showSkin == world().settings().getInt(progress::kCurSkin);
  eng::GameObject& button = gameObject();
  if (auto* press = button.get<eng::Collider>()) press->setEnabled(!worn);
  if (const eng::Ref caption = button.findChild(kButtonLabel)) caption->setActive(!worn);
  if (const eng::Ref note = button.findChild(kWornText)) note->setActive(worn);
  tint(&button, worn ? kWornTint : kFull);
}

}  // namespace menu
