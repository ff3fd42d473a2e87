#pragma once
// The one start-up of the game, for every host: the desktop and web mains, the tests, the
// balance runs and the benchmarks all come through here (the desktop's through
// installDesktopHost, which adds the simulated phone hosts).
#include <functional>

#include "platform/host.h"
#include "platform/world.h"

namespace hosts {

// Hands the host's device and store to the world (platform/host.h) and sets the SDK layer up:
// the SDK switch, the persistent "ADS" object and the SDK facade. With sdkOff every rewarded
// video counts as watched at once. beforeSdk, when given, runs once the device and store are in
// the world and before the SDK layer makes its objects: where a trace writer hooks the store
// and a phone host plugs its bridge in (sdk/host_platform.h). The caller then registers and
// loads the scenes (content/scenes.h) and runs its loop (platform/host.h, 4 and 5).
void startGame(eng::World& world, const eng::Host& host, bool sdkOff,
               const std::function<void()>& beforeSdk = {});

}  // namespace hosts
