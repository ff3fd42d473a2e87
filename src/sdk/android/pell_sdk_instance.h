#pragma once
// The Android channel instance built by the SDK facade: every capability goes through the
// bridge PellReceive or a host question; results come back through its two listeners.
#include <memory>

#include "sdk/android/android_sdk.h"
#include "sdk/behaviour_handle.h"
#include "sdk/composite_sdks.h"
#include "sdk/report_data_creator.h"

class PellReceive;

namespace Umbrix {

class PellSdkADListener;
class PellSdkLoginListener;

class PellSdkInstance : public AndroidSdk, public IPellSdk {
 public:
  explicit PellSdkInstance(bool isEnable);

  void InitializeSdk(eng::World& world, FlagAction callback) override;

  void ShowBanner(BannerType arg) override;
  void HideBanner() override;
  bool GetIntersFlag() override;
  void ShowInters() override;
  void ShowInters(const std::string& sceneName) override;
  bool GetBigNativeFlag() override;
  void ShowBigNative() override;
  void HideBigNative() override;
  bool GetVideoFlag() override;
  void ShowVideo(const std::string& sceneName) override;
  void ShowVideo() override;
  void OnVideoCallBack(bool success);
  void Exit() override;
  bool IsSupportExit() override;
  ChannelName GetChannelName() override;
  bool HasGameCounsel() override;
  void Login(Action success, Action fail) override;
  void OnLoginResult(bool result);

  void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                      const std::optional<std::string>& value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName, float value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName, int32_t value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::vector<DotValue>& keyValues) override;

 private:
  FlagAction _videoCallBackHandle;
  sdk::BehaviourHandle<PellSdkADListener> _adListener;
  std::unique_ptr<ReportDataCreator> _reportDataCreator;
  sdk::BehaviourHandle<PellSdkLoginListener> _loginListener;
  Action _loginSuccess;
  Action _loginFail;
  // Callbacks handed to the listeners hold this weakly: the listeners outlive the instance.
  std::shared_ptr<PellSdkInstance*> _self;

  PellReceive& bridge();  // its world's, once InitializeSdk has run
};

}  // namespace Umbrix
