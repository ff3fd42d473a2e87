#pragma once
// The one start-up of the game, for every host: the desktop and web mains, the tests, the
// balance runs and the benchmarks all come through here (the desktop's through
// installDesktopHost, which adds the simulated phone hosts).
#include <functional>

#include "platform/host.h"
#include "platform/world.h"
#include "sdk/sdk_setup.h"

namespace hosts {

// Hands the host's device and store to the world (platform/host.h) and sets the SDK layer up:
// the world keeps sdk (the SDK switch and the phone host behind the layer, sdk/sdk_setup.h) for
// this game alone, then the persistent "ADS" object and the SDK facade are made. With
// sdk.config.SDK_ON false every rewarded video counts as watched at once. beforeSdk, when given,
// runs once the device and store are in the world and before the SDK layer makes its objects:
// where a trace writer hooks the store. The caller then registers and loads the scenes
// (content/scenes.h) and runs its loop (platform/host.h, 4 and 5).
void startGame(eng::World& world, const eng::Host& host, const sdk::SdkSetup& sdk,
               const std::function<void()>& beforeSdk = {});

}  // namespace hosts
