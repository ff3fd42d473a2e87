#pragma once
// What a host gives the SDK layer of its game, through hosts::startGame: the switch and the
// phone host behind the layer. The game's world keeps it for the game's life (SdkState).
#include "sdk/android/android_host.h"
#include "sdk/app_config.h"
#include "sdk/host_platform.h"
#include "sdk/ios/ios_host.h"

namespace sdk {

struct SdkSetup {
  Umbrix::AppConfig config;                     // config.SDK_ON false: every video is watched at once
  HostPlatform platform = HostPlatform::Other;  // which platform instance the facade builds
  // Not owned: a host that goes before its world takes them back.
  AndroidPlayerClass androidPlayer;  // its current activity: the Android host, or none
  IOSHost* iosHost = nullptr;        // the iOS host's native functions, or none
};

}  // namespace sdk
