/*
 * Implements the channel instance as a thin layer over the world's PellReceive. InitializeSdk must
 * run before the other calls: it makes sure the bridge object exists and puts two listeners and
 * the back-key check on a persistent object. Later calls are mostly forwarded to the bridge.
 * Results travel back from bridge to listener to OnVideoCallBack or OnLoginResult, which run the
 * callbacks stored here.
 */
#include "sdk/android/pell_sdk_instance.h"

#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/pell_receive_extension.h"
#include "sdk/android/pell_sdk_ad_listener.h"
#include "sdk/android/pell_sdk_login_listener.h"
#include "sdk/exit_btn_checker.h"

namespace Umbrix {

ENG_CLASS(PellSdkInstance, "Umbrix.PellSdkInstance");

namespace {
// The continuations of the two ShowVideo forms; the result arrives through the ad listener.
const ADResult kVideoContinuation = [] {};
// A lambda and not an empty function: AtomicEvent ignores empty handlers, and result would then
// find no subscriber.
const ADResult kSceneVideoContinuation = [] {};
}  // namespace

// _self owns a pointer to this, not the instance itself, so weak copies expire when the instance
// is destroyed.
PellSdkInstance::PellSdkInstance(bool isEnable)
    : AndroidSdk(isEnable),
      _reportDataCreator(std::make_unique<ReportDataCreator>()),
      _self(std::make_shared<PellSdkInstance*>(this)) {}

PellReceive& PellSdkInstance::bridge() { return PellReceive::GetInstance(*hostWorld_); }

void PellSdkInstance::InitializeSdk(eng::World& world, FlagAction callback) {
  OpenHost(world);
  _videoCallBackHandle = std::move(callback);
  if (!world.find(PellReceive::OBJECT_NAME)) world.create(PellReceive::OBJECT_NAME)->add<PellReceive>();
  eng::Ref listenerObject = world.create(PellSdkADListener::OBJECT_NAME);
  // The bridge holds its listeners weakly; if a load destroyed this object, results would reach
  // nobody.
  listenerObject->dontDestroyOnLoad = true;

  const std::weak_ptr<PellSdkInstance*> self = _self;
  auto* adListener = listenerObject->add<PellSdkADListener>();
  adListener->Initialize([self](bool success) {
    // Once the instance is gone, lock gives null and the result is ignored.
    if (auto alive = self.lock()) (*alive)->OnVideoCallBack(success);
  });
  _adListener = adListener;
  auto* loginListener = listenerObject->add<PellSdkLoginListener>();
  loginListener->Initialize([self](bool result) {
    if (auto alive = self.lock()) (*alive)->OnLoginResult(result);
  });
  _loginListener = loginListener;

  // Registered after both Initialize calls, so the first result finds its callback in place.
  bridge().initADListener(adListener);
  bridge().initLoginListener(loginListener);
  listenerObject->add<ExitBtnChecker>();
}

// The enum travels as decimal text: a value of 2 is sent as "2".
void PellSdkInstance::ShowBanner(BannerType arg) { bridge().ShowBanner(std::to_string(int32_t(arg))); }
void PellSdkInstance::HideBanner() { bridge().HideBanner(); }
bool PellSdkInstance::GetIntersFlag() { return bridge().getIntersFlag(); }
void PellSdkInstance::ShowInters() { bridge().ShowInters(); }
void PellSdkInstance::ShowInters(const std::string&) { bridge().ShowInters(); }
bool PellSdkInstance::GetBigNativeFlag() { return bridge().getBigNativeFlag(); }
void PellSdkInstance::ShowBigNative() { bridge().showBigNative(); }
void PellSdkInstance::HideBigNative() { bridge().hideBigNative(); }
bool PellSdkInstance::GetVideoFlag() { return bridge().getVideoFlag(); }
// The scene name isn't passed on; the bridge's video request has no place for it.
void PellSdkInstance::ShowVideo(const std::string&) { bridge().ShowReward(kSceneVideoContinuation); }
void PellSdkInstance::ShowVideo() { bridge().ShowReward(kVideoContinuation); }
void PellSdkInstance::OnVideoCallBack(bool success) { Run(_videoCallBackHandle, success); }
void PellSdkInstance::Exit() { bridge().Exit(); }
bool PellSdkInstance::IsSupportExit() { return bridge().isSupportExit(); }
ChannelName PellSdkInstance::GetChannelName() { return PellReceiveExtension::GetChannelName(bridge()); }
bool PellSdkInstance::HasGameCounsel() { return GetChannelName() != ChannelName::HUA_WEI_FOREIGN; }

void PellSdkInstance::Login(Action success, Action fail) {
  // Stored before the request, so a result arriving during the call already finds the new pair.
  _loginSuccess = std::move(success);
  _loginFail = std::move(fail);
  bridge().Login();
}

void PellSdkInstance::OnLoginResult(bool result) {
  // The pair stays stored after a result, so a later logout or account switch runs _loginFail
  // again.
  const Action callback = result ? _loginSuccess : _loginFail;  // may start the next login
  Run(callback);
}

// The overloads differ in how the record is built; each sends it as one text with code 20.
void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                                     const std::optional<std::string>& value) {
  bridge().UmCustomEvent(_reportDataCreator->CreateReportJson(eventName, dataFieldName, value));
}

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                                     float value) {
  bridge().UmCustomEvent(_reportDataCreator->CreateReportJson(eventName, dataFieldName, value));
}

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                                     int32_t value) {
  bridge().UmCustomEvent(_reportDataCreator->CreateReportJson(eventName, dataFieldName, value));
}

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::vector<DotValue>& keyValues) {
  bridge().UmCustomEvent(_reportDataCreator->CreateReportJson(eventName, keyValues));
}

}  // namespace Umbrix
