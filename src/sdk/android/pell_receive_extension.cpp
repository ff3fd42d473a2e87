/*
 * Requests one integer from the bridge and casts it straight to ChannelName.
 */
#include "sdk/android/pell_receive_extension.h"

#include "sdk/android/android_host.h"
#include "sdk/android/pell_receive.h"

namespace Umbrix {

ChannelName PellReceiveExtension::GetChannelName(PellReceive& bridge) {
  return ChannelName(bridge.requestInt(sdk::kRequestChannelValue));
}

}  // namespace Umbrix
