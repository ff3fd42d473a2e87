#pragma once
// The look of the simulated host's screens, in units of the screen height (the screen's root
// is scaled so that one unit fills the view from bottom to top).
#include <string>

#include "hosts/host_ad_screen.h"
#include "platform/ref.h"

namespace sdk {

struct AdScreenParts {
  eng::Ref close;
  eng::Ref confirm;
  eng::Ref countdown;
};

AdScreenParts buildAdScreen(eng::World& world, eng::Ref root, AdScreenKind kind, float aspect);
std::string countdownText(float secondsLeft);

}  // namespace sdk
