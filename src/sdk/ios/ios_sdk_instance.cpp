/*
 * Connects one world's game to its iOS host: calls go out through host(), looked up when the call
 * is made and dropped if there is none, and answers return through the callback object made in the
 * constructor. Analytics values first become data-only JSON and then leave through DotEvent. A
 * video answer runs the callback given to Initialize; an interstitial answer ends here without
 * effect.
 */
#include "sdk/ios/ios_sdk_instance.h"

#include "platform/world.h"
#include "sdk/sdk_state.h"

namespace Umbrix {

IOSSdkInstance::IOSSdkInstance(eng::World& world, bool isEnable)
    : _reportDataCreator(std::make_unique<ReportDataCreator>()),
      _self(std::make_shared<IOSSdkInstance*>(this)),
      _world(world) {
  // When disabled, no callback object is made, yet the outgoing calls still reach the host if the
  // world has one.
  if (!isEnable) return;
  eng::Ref object = world.create(IOSSdkCallBack::OBJECT_NAME);
  object->dontDestroyOnLoad = true;
  auto* callBack = object->add<IOSSdkCallBack>();
  _callBack = callBack;
  // Should the persistent callback object outlive this instance, the weak reference makes a late
  // host message harmless: lock() yields null and nothing runs.
  const std::weak_ptr<IOSSdkInstance*> self = _self;
  callBack->Initialize(
      [self] {
        if (auto alive = self.lock()) (*alive)->OnVideoSuccess();
      },
      [self] {
        if (auto alive = self.lock()) (*alive)->OnIntersSuccess();
      });
}

sdk::IOSHost* IOSSdkInstance::host() const { return sdk::SdkState::of(_world).setup.iosHost; }

void IOSSdkInstance::CallShowBanner() {
  if (sdk::IOSHost* h = host()) h->showBanner();
}

void IOSSdkInstance::CallHideBanner() {
  if (sdk::IOSHost* h = host()) h->hideBanner();
}

void IOSSdkInstance::CallShowInters(const std::string& scene) {
  if (sdk::IOSHost* h = host()) h->showInters(scene);
}

void IOSSdkInstance::CallShowVideo(const std::string& scene) {
  if (sdk::IOSHost* h = host()) h->showVideo(scene);
}

void IOSSdkInstance::CallOpenReview() {
  if (sdk::IOSHost* h = host()) h->openReview();
}

void IOSSdkInstance::DotEvent(const std::string& name, const std::string& json) {
  if (sdk::IOSHost* h = host()) h->dotEvent(name, json);
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                                    const std::optional<std::string>& value) {
  DotEvent(eventName, _reportDataCreator->CreateDataReportJson(dataFieldName, value));
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                                    float value) {
  DotEvent(eventName, _reportDataCreator->CreateDataReportJson(dataFieldName, value));
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                                    int32_t value) {
  DotEvent(eventName, _reportDataCreator->CreateDataReportJson(dataFieldName, value));
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::vector<DotValue>& keyValues) {
  DotEvent(eventName, _reportDataCreator->CreateDataReportJson(keyValues));
}

}  // namespace Umbrix
