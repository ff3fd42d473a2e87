#pragma once
// Configuration of the SDK layer: what the build fixes, and the switch of one game, which its
// world keeps (SdkState).
#include "sdk/sdk_enums.h"

namespace Umbrix {

struct AppConfig {
  static constexpr AppChannel CHANNEL = AppChannel::Pell;     // the channel this program is built for
  bool SDK_ON = true;                                         // false: ads and logins succeed at once
  static constexpr const char* BYTE_DANCE_VIDEO_AD_ID = "";   // rewarded unit of a mini-game build
  static constexpr const char* BYTE_DANCE_INTERS_AD_ID = "";  // interstitial unit of the same
};

}  // namespace Umbrix
