/*
 * Starts a game in a fixed order: the set-up is stored before the ads object and the facade are
 * made, so both can read it from the start.
 */
#include "hosts/start_game.h"

#include "sdk/ads_go.h"
#include "sdk/sdk_state.h"
#include "sdk/umbrix_sdk.h"

namespace hosts {

void startGame(eng::World& world, const eng::Host& host, const sdk::SdkSetup& sdk,
               const std::function<void()>& beforeSdk) {
  if (host.device) world.setDevice(host.device);
  if (host.settings) world.setSettings(host.settings);
  sdk::SdkState::of(world).setup = sdk;
  if (beforeSdk) beforeSdk();
  eng::Ref ads = world.create(Umbrix::ads_go::OBJECT_NAME);
  ads->dontDestroyOnLoad = true;
  ads->add<Umbrix::ads_go>();
  Umbrix::UmbrixSdk::Instance(world);
}

}  // namespace hosts
