#pragma once
// Reads the sub-channel (store id) from the Android host.
#include "sdk/sdk_enums.h"

class PellReceive;

namespace Umbrix {

struct PellReceiveExtension {
  // The host's "requestChannelValue" answer as it is, named value or not.
  static ChannelName GetChannelName(PellReceive& bridge);
};

}  // namespace Umbrix
