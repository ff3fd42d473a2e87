#pragma once
// On "UMBRIX_SDK_IOS_CALLBACK": the iOS host's callbacks, and pausing the game while the host
// covers it.
#include "platform/behaviour.h"
#include "sdk/sdk_callbacks.h"

namespace Umbrix {

class IOSSdkCallBack : public eng::Behaviour {
 public:
  static constexpr const char* OBJECT_NAME = "UMBRIX_SDK_IOS_CALLBACK";

  void Initialize(Action videoSuccess, Action interSuccess);

  // Called by the host by name; an argument text, if any, is ignored.
  void VideoPlaybackComplete() { Run(_videoSuccessCallBack); }
  void IntersPlaybackComplete() { Run(_interSuccessCallBack); }
  void StopGame();
  void ResumeGame();

 private:
  Action _videoSuccessCallBack;
  Action _interSuccessCallBack;
  bool _isPauseByIOS = false;
  float _cacheTimeScale = 1;
};

}  // namespace Umbrix
