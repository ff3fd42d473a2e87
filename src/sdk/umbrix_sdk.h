#pragma once
// The single entry point of the game into ads, channel login, the exit dialog, the sub-channel
// and analytics. It hides which platform instance serves a request; with the game's
// AppConfig::SDK_ON false (its host's set-up, sdk/sdk_setup.h) every request answers a fixed
// default and rewarded videos and logins succeed at once.
//
//   auto& sdk = Umbrix::UmbrixSdk::Instance(world());
//   if (sdk.HasVideo()) sdk.ShowVideo("MainMenuCrowd", reward, nullptr); else showTip();
//
// Success callbacks of videos run on the main thread: at once inside ShowVideo with the SDK
// off, otherwise in a later frame when the host reports the video as watched.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ad_slot.h"
#include "platform/behaviour.h"
#include "sdk/atomic_event.h"
#include "sdk/composite_sdks.h"
#include "sdk/sdk_preference.h"

namespace Umbrix {

class IOSSdkInstance;
class ShuShu;

// Raised when a platform instance can't be created by its class name.
class SdkInstanceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UmbrixSdk : public eng::Behaviour {
 public:
  static constexpr const char* GOOGLE_SDK_CLASS_NAME = "Umbrix.GoogleSdkInstance";
  static constexpr const char* PELL_SDK_CLASS_NAME = "Umbrix.PellSdkInstance";
  static constexpr const char* BYTE_DANCE_SDK_CLASS_NAME = "Umbrix.ByteDanceSdkInstance";
  static constexpr const char* OBJECT_NAME = "UmbrixSdk";

  // The game's events; they outlive its facade (sdk/sdk_state.h).
  static sdk::AtomicEvent<>& OnVideoRewardSuccessEvent(eng::World& world);
  static sdk::AtomicEvent<bool>& OnIOSPauseGameEvent(eng::World& world);  // true: the host paused the game
  static sdk::AtomicEvent<>& OnRecordCompleteEvent(eng::World& world);

  UmbrixSdk() = default;
  UmbrixSdk(const UmbrixSdk& o);  // a copy starts without platform instance
  ~UmbrixSdk() override;

  // The world's facade, built on first use on its own persistent object "UmbrixSdk". A failed
  // platform instance creation throws SdkInstanceError here; the facade stays, without an instance.
  static UmbrixSdk& Instance(eng::World& world);
  static bool IsEnable(eng::World& world);  // the game's AppConfig::SDK_ON
  static Umbrix::SdkType SdkType() { return Umbrix::SdkType::Pell; }
  static bool HasInstance(const eng::World& world) { return current(world) != nullptr; }

  // A video shown through the host's ad slot (the web page's) ends here, inside a frame.
  void onFrame() override;

  void ShowVideo(const std::string& sceneName, Action success, Action fail);
  bool HasVideo();
  void ShowBanner(BannerType bannerType);
  void HideBanner();
  bool HasInters();
  void ShowInters(const std::string& sceneName);
  bool HasBigNative();
  void ShowBigNative();
  void HideBigNative();
  bool HasExit();
  void Exit();
  bool HasGameCounsel();
  ChannelName GetChannelName();
  void Login(Action success, Action fail);

  // Analytics; nothing happens before an analytics front exists.
  void DotEvent(const std::string& eventName, const std::string& field,
                const std::optional<std::string>& value);
  void DotEvent(const std::string& eventName, const std::string& field, int32_t value);
  void DotEvent(const std::string& eventName, const std::string& field, float value);
  // Pairs of member name and value; an odd or absent element throws std::invalid_argument.
  void DoEventMultiple(const std::string& eventName, const std::vector<DotValue>& keyValues);

  // Screen recording is not offered by any instance this program builds.
  bool CanRecord() { return false; }
  bool StartRecord() { return false; }
  bool StopRecord() { return true; }
  bool CanShareRecord() { return false; }
  float GetRecordDuration() { return 0; }
  void ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
                   const std::vector<std::string>& topics);
  void ClearRecord() {}
  void OpenReview() {}
  void Build() {}

  // Results from the platform side.
  void OnRewardVideoCallBack(bool success);
  void InvokeVideoSuccess();
  void InvokeVideoFail();
  static void InvokeIOSPauseEvent(eng::World& world, bool isPause);

  // Builds the instance of class className, given the world's SDK switch, and checks it provides T.
  template <class T>
  static std::unique_ptr<T> CreateSdkInstance(eng::World& world, const std::string& className,
                                              const char* capabilityName);

  ShuShu* shuShu() const { return _shuShu.get(); }

 private:
  static UmbrixSdk* current(const eng::World& world);
  void Init();
  void BuildIOSSdkInstance() {}
  void BuildAndroidSdkInstance();
  eng::AdSlot* adSlot();  // the host's, or none
  bool sdkOn() const { return IsEnable(world()); }

  [[maybe_unused]] const SdkPreference* _sdkPreference = nullptr;  // editor record; never filled at run time
  Action _videoSuccessHandle;
  Action _videoFailHandle;
  std::shared_ptr<eng::AdShowing> _slotVideo;  // the ad slot's video being shown
  std::unique_ptr<IGoolgeSdk> _goolgeSdk;
  std::unique_ptr<IPellSdk> _pellSdk;
  std::unique_ptr<IByteDanceSdk> _byteDanceSdk;
  std::unique_ptr<IOSSdkInstance> _iosSdk;
  std::unique_ptr<ShuShu> _shuShu;
};

}  // namespace Umbrix

#include "platform/class_registry.h"

namespace Umbrix {

template <class T>
std::unique_ptr<T> UmbrixSdk::CreateSdkInstance(eng::World& world, const std::string& className,
                                                const char* capabilityName) {
  std::unique_ptr<eng::Reflected> made = eng::createByName(className, IsEnable(world));
  if (!made) throw SdkInstanceError("no class named " + className);
  T* capable = dynamic_cast<T*>(made.get());
  if (!capable)
    throw SdkInstanceError(className + " 不可转为 " + capabilityName + ",请检查是否引入" + className);
  made.release();
  return std::unique_ptr<T>(capable);
}

}  // namespace Umbrix
