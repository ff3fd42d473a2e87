#pragma once
// Editor-side preference record of the SDK layer. Nothing fills it at run time; it documents
// the defaults a build of the editor project starts from.
#include "sdk/sdk_enums.h"

namespace Umbrix {

struct SdkPreference {
  static constexpr const char* GlobalPath = "Umbrix/SdkPreference";  // place in the editor project
  bool HasVideoFlag = true;
  bool HasBigNativeFlag = true;
  bool HasIntersFlag = true;
  Umbrix::ChannelName ChannelName = Umbrix::ChannelName::UNKNOWN;
  bool VideoWatchSuccess = true;
};

}  // namespace Umbrix
