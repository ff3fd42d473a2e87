#pragma once
// The desktop game's host: with the SDK layer on, the Android simulator is the platform;
// an iOS simulator stands behind the iOS bridge's callback object. Creates the persistent
// objects "SdkState", "ADS", "UmbrixSdk" and, with the SDK on, "PellReceive",
// "PellSdkADListener" and "UMBRIX_SDK_IOS_CALLBACK".
//
// Input script commands (see platform/input_script.h):
//   <t> host <json>            a raw host message to "PellReceive", e.g. 12.5 host {"type":7,"msg":"1"}
//   <t> hostset <name> <value> a simulator setting: videoReady, intersReady, bigNativeReady,
//                              exitSupported, loginSucceeds (0/1), channel (int), answerDelay,
//                              videoSeconds (seconds)
//   <t> ios <callback>         an iOS host callback: StopGame, ResumeGame, VideoPlaybackComplete, ...
#include <functional>
#include <memory>

#include "hosts/android_simulator.h"
#include "hosts/ios_simulator.h"
#include "platform/host.h"
#include "sdk/ios/ios_sdk_instance.h"

namespace eng {
class World;
}

namespace sdk {

class DesktopHost {
 public:
  explicit DesktopHost(eng::World& world);
  ~DesktopHost();  // takes its simulators back from the world's SDK set-up
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  AndroidSimulator android;
  IOSSimulator ios;
  std::unique_ptr<Umbrix::IOSSdkInstance> iosInstance;
  bool sdkOff = true;
  bool hostLinesWarned = false;  // "host" script lines with the SDK off are said once

 private:
  eng::World& world_;
};

// The desktop's start-up (hosts::startGame) with the simulated phone hosts plugged in. Keep the
// result alive while the world runs and let it go before the world; with sdkOff every rewarded
// video counts as watched at once and no phone host is installed. parts: the desktop's device
// and store (none in tests); beforeSdk as for hosts::startGame.
std::unique_ptr<DesktopHost> installDesktopHost(eng::World& world, bool sdkOff, const eng::Host& parts = {},
                                                const std::function<void()>& beforeSdk = {});
// Applies one "hostset" line; false for an unknown name or value.
bool applySimulatorSetting(AndroidSimulatorSettings& settings, const std::string& line);

}  // namespace sdk
