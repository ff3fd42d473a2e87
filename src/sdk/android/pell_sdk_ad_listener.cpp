#include "sdk/android/pell_sdk_ad_listener.h"

#include "sdk/android/pell_receive.h"

namespace Umbrix {

void PellSdkADListener::RewardVideo(std::string code) {
  const bool success = code == "1";
  // A failed video keeps its continuation: the host may still report the reward.
  if (success) PellReceive::GetInstance(world()).result();
  Run(_videoCallBackHandle, success);
}

}  // namespace Umbrix
