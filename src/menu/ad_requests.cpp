/*
 * Both requests ask the SDK whether an ad is ready before showing it. A missing video brings up a
 * tip, while a missing interstitial is skipped silently.
 */
#include "menu/ad_requests.h"

#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "sdk/named_objects.h"
#include "sdk/umbrix_sdk.h"

namespace menu {

void requestVideo(const std::string& placement, std::function<void()> reward) {
  auto& sdk = Umbrix::UmbrixSdk::Instance();
  if (sdk.HasVideo()) {
    // The reward is handed over only here; on the tip path it is dropped uncalled.
    sdk.ShowVideo(placement, std::move(reward), nullptr);
    return;
  }
  if (auto* gui = named(Umbrix::kGuiObject))
    if (auto* m = gui->get<MainMenu>()) m->ShowTip(kNoVideoTip);
}

void requestInters(const std::string& placement) {
  auto& sdk = Umbrix::UmbrixSdk::Instance();
  if (sdk.HasInters()) sdk.ShowInters(placement);
}

}  // namespace menu
