#pragma once
// Turns the bridge's rewarded-video results into the Android instance's video callback.
#include "sdk/android/ad_listener.h"
#include "sdk/sdk_callbacks.h"

namespace Umbrix {

class PellSdkADListener : public ADListener {
 public:
  static constexpr const char* OBJECT_NAME = "PellSdkADListener";

  void Initialize(FlagAction callBack) { _videoCallBackHandle = std::move(callBack); }
  void RewardVideo(std::string code) override;

 private:
  FlagAction _videoCallBackHandle;
};

}  // namespace Umbrix
