#pragma once
// The game's side of the iOS host: the native calls the facade needs and the callback object
// the host answers on.
#include <memory>

#include "sdk/behaviour_handle.h"
#include "sdk/capabilities.h"
#include "sdk/ios/ios_host.h"
#include "sdk/ios/ios_sdk_callback.h"
#include "sdk/report_data_creator.h"

namespace Umbrix {

class IOSSdkInstance : public IShuShuDotEventCaller {
 public:
  // With isEnable true, creates the persistent object "UMBRIX_SDK_IOS_CALLBACK".
  // Its callback object goes into world, whose iOS host (SdkSetup) the native calls reach.
  IOSSdkInstance(eng::World& world, bool isEnable);

  void Initialize(FlagAction videoCallBack) { _videoCallBack = std::move(videoCallBack); }
  void CallShowBanner();
  void CallHideBanner();
  void CallShowInters(const std::string& scene);
  void CallShowVideo(const std::string& scene);
  bool HasInters() { return false; }
  bool HasVideo() { return false; }
  void CallOpenReview();
  void DotEvent(const std::string& name, const std::string& json);
  void OnVideoSuccess() { Run(_videoCallBack, true); }
  void OnIntersSuccess() {}

  // Build the data-only JSON and hand it to the host with the event name.
  void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                      const std::optional<std::string>& value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName, float value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName, int32_t value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::vector<DotValue>& keyValues) override;

 private:
  sdk::BehaviourHandle<IOSSdkCallBack> _callBack;
  FlagAction _videoCallBack;
  std::unique_ptr<ReportDataCreator> _reportDataCreator;
  std::shared_ptr<IOSSdkInstance*> _self;  // held weakly by the callbacks on the callback object
  eng::World& _world;

  sdk::IOSHost* host() const;  // the world's, or none
};

}  // namespace Umbrix
