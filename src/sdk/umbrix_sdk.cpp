/*
 * Routes the game's requests to whatever serves them in this world: fixed answers with the SDK
 * off, the device's ad slot for videos if there is one, else the platform instance built in Init.
 * Video results from the slot and the instance meet in OnRewardVideoCallBack, which runs the
 * callback stored by ShowVideo and, on success, raises the reward event. The switch and the events
 * live in SdkState, so the static functions that use them need no facade.
 */
#include "sdk/umbrix_sdk.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/world.h"
#include "sdk/ios/ios_sdk_instance.h"
#include "sdk/sdk_state.h"
#include "sdk/shu_shu.h"

namespace Umbrix {

UmbrixSdk::UmbrixSdk(const UmbrixSdk& o) : eng::Behaviour(o) {}
UmbrixSdk::~UmbrixSdk() = default;

UmbrixSdk* UmbrixSdk::current(const eng::World& world) {
  eng::GameObject* o = world.find(OBJECT_NAME).get();
  return o ? o->get<UmbrixSdk>() : nullptr;
}

UmbrixSdk& UmbrixSdk::Instance(eng::World& world) {
  if (UmbrixSdk* f = current(world)) return *f;
  eng::Ref object = world.create(OBJECT_NAME);
  UmbrixSdk* facade = object->add<UmbrixSdk>();
  // Init may throw, but the component is already attached by then, so a later Instance() call
  // returns this facade without trying to build the platform instance again.
  facade->Init();
  return *facade;
}

bool UmbrixSdk::IsEnable(eng::World& world) { return sdk::SdkState::of(world).setup.config.SDK_ON; }

sdk::AtomicEvent<>& UmbrixSdk::OnVideoRewardSuccessEvent(eng::World& world) {
  return sdk::SdkState::of(world).OnVideoRewardSuccessEvent;
}

sdk::AtomicEvent<bool>& UmbrixSdk::OnIOSPauseGameEvent(eng::World& world) {
  return sdk::SdkState::of(world).OnIOSPauseGameEvent;
}

sdk::AtomicEvent<>& UmbrixSdk::OnRecordCompleteEvent(eng::World& world) {
  return sdk::SdkState::of(world).OnRecordCompleteEvent;
}

void UmbrixSdk::Init() {
  gameObject().dontDestroyOnLoad = true;
  if (!sdkOn()) return;
  switch (sdk::SdkState::of(world()).setup.platform) {
    case sdk::HostPlatform::IOS:
      BuildIOSSdkInstance();
      break;
    case sdk::HostPlatform::Android:
      BuildAndroidSdkInstance();
      break;
    case sdk::HostPlatform::Other:
      break;
  }
}

void UmbrixSdk::BuildAndroidSdkInstance() {
  _pellSdk = CreateSdkInstance<IPellSdk>(world(), PELL_SDK_CLASS_NAME, "IPellSdk");
  // The lambda captures this, so the result must not be delivered after the facade is gone.
  _pellSdk->InitializeSdk(world(), [this](bool success) { OnRewardVideoCallBack(success); });
  // The front borrows the instance's pointer. _shuShu is declared after _pellSdk and so is
  // destroyed before it; keep that order.
  _shuShu = std::make_unique<ShuShu>(_pellSdk.get());
}

void UmbrixSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
  (void)sceneName;  // placements are for the game's own bookkeeping; hosts never see them
  eng::debugLog("SDK：  ShowVideo  ");
  // Only the latest request's callbacks are kept: a result arriving after a second ShowVideo runs
  // the second one's.
  _videoSuccessHandle = std::move(success);
  _videoFailHandle = std::move(fail);
  if (!sdkOn()) {
    // This path runs the success callback alone; OnVideoRewardSuccessEvent is not raised.
    Run(_videoSuccessHandle);
    return;
  }
  // The ad slot takes precedence over the platform instance. With neither, no callback runs;
  // HasVideo() answers false in that case.
  if (eng::AdSlot* slot = adSlot())
    _slotVideo = slot->show();
  else if (_pellSdk)
    _pellSdk->ShowVideo();
}

bool UmbrixSdk::HasVideo() {
  if (!sdkOn()) return true;
  if (eng::AdSlot* slot = adSlot()) return slot->ready();
  return _pellSdk && _pellSdk->GetVideoFlag();
}

void UmbrixSdk::onFrame() {
  if (!_slotVideo || !_slotVideo->done) return;
  const bool watched = _slotVideo->watched;
  // Cleared before the callback, which may start the next video and set _slotVideo again; clearing
  // it afterwards would lose that video's result.
  _slotVideo.reset();
  OnRewardVideoCallBack(watched);
}

eng::AdSlot* UmbrixSdk::adSlot() { return world().device().adSlot(); }

void UmbrixSdk::ShowBanner(BannerType bannerType) {
  if (sdkOn() && _pellSdk) _pellSdk->ShowBanner(bannerType);
}

void UmbrixSdk::HideBanner() {
  if (sdkOn() && _pellSdk) _pellSdk->HideBanner();
}

bool UmbrixSdk::HasInters() { return sdkOn() && _pellSdk && _pellSdk->GetIntersFlag(); }

void UmbrixSdk::ShowInters(const std::string& sceneName) {
  (void)sceneName;
  eng::debugLog("SDK：  ShowInters  ");
  if (sdkOn() && _pellSdk) _pellSdk->ShowInters();
}

bool UmbrixSdk::HasBigNative() { return sdkOn() && _pellSdk && _pellSdk->GetBigNativeFlag(); }

void UmbrixSdk::ShowBigNative() {
  if (sdkOn() && _pellSdk) _pellSdk->ShowBigNative();
}

void UmbrixSdk::HideBigNative() {
  if (sdkOn() && _pellSdk) _pellSdk->HideBigNative();
}

bool UmbrixSdk::HasExit() { return sdkOn() && _pellSdk && _pellSdk->IsSupportExit(); }

void UmbrixSdk::Exit() {
  if (sdkOn() && _pellSdk) _pellSdk->Exit();
}

bool UmbrixSdk::HasGameCounsel() { return sdkOn() && _pellSdk && _pellSdk->HasGameCounsel(); }

ChannelName UmbrixSdk::GetChannelName() {
  if (!sdkOn() || !_pellSdk) return ChannelName::UNKNOWN;
  return _pellSdk->GetChannelName();
}

void UmbrixSdk::Login(Action success, Action fail) {
  if (!sdkOn()) {
    Run(success);
    return;
  }
  // With the SDK on but no instance, neither callback runs.
  if (_pellSdk) _pellSdk->Login(std::move(success), std::move(fail));
}

void UmbrixSdk::DotEvent(const std::string& eventName, const std::string& field,
                         const std::optional<std::string>& value) {
  // The front is built together with the Android instance; without it, as with the SDK off, events
  // are dropped.
  if (_shuShu) _shuShu->DotEvent(eventName, field, value);
}

void UmbrixSdk::DotEvent(const std::string& eventName, const std::string& field, int32_t value) {
  if (_shuShu) _shuShu->DotEvent(eventName, field, value);
}

void UmbrixSdk::DotEvent(const std::string& eventName, const std::string& field, float value) {
  if (_shuShu) _shuShu->DotEvent(eventName, field, value);
}

void UmbrixSdk::DoEventMultiple(const std::string& eventName, const std::vector<DotValue>& keyValues) {
  if (_shuShu) _shuShu->DotEvent(eventName, keyValues);
}

void UmbrixSdk::ShareRecord(Action, TextAction, Action, const std::string&, const std::vector<std::string>&) {
}

void UmbrixSdk::OnRewardVideoCallBack(bool success) {
  if (success)
    InvokeVideoSuccess();
  else
    InvokeVideoFail();
}

void UmbrixSdk::InvokeVideoSuccess() {
  // Copies: a callback may start the next video, which replaces the stored ones.
  const Action success = _videoSuccessHandle;
  Run(success);
  // Subscribers run after the request's own callback. The facade is still used here, so that
  // callback must not destroy it.
  OnVideoRewardSuccessEvent(world()).Raise();
}

void UmbrixSdk::InvokeVideoFail() {
  const Action fail = _videoFailHandle;
  Run(fail);
}

void UmbrixSdk::InvokeIOSPauseEvent(eng::World& world, bool isPause) {
  // Goes through the world's state, so a pause is reported even when no facade exists, and none is
  // created for it.
  OnIOSPauseGameEvent(world).Raise(isPause);
}

}  // namespace Umbrix
