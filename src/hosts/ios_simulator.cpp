/*
 * Records the game's native iOS calls and plays ads as host screens. Both full-screen kinds go
 * through coverGame, which sends the stop message, opens the screen and leaves the remaining
 * messages to its close callback.
 */
#include "hosts/ios_simulator.h"

#include "hosts/host_ad_screen.h"
#include "hosts/named_objects.h"
#include "platform/recent_records.h"
#include "platform/world.h"
#include "sdk/ios/ios_sdk_callback.h"
#include "sdk/messages.h"

namespace sdk {

// The shared pointer holds this object's address. Ad callbacks keep it weakly, so a screen that
// closes after the simulator is gone finds it expired and does nothing.
IOSSimulator::IOSSimulator(eng::World& world) : world_(world), self_(std::make_shared<IOSSimulator*>(this)) {}

void IOSSimulator::showBanner() {
  eng::keepRecent(calls, std::string("showBanner"));
  // A banner already showing is kept, so a repeated call is only recorded.
  if (!world_.find(kHostBannerObject)) HostAdScreen::open(world_, AdScreenKind::BannerBottom, 0, nullptr);
}

void IOSSimulator::hideBanner() {
  eng::keepRecent(calls, std::string("hideBanner"));
  if (eng::GameObject* banner = world_.find(kHostBannerObject).get())
    if (auto* screen = banner->get<HostAdScreen>()) screen->close(false);
}

void IOSSimulator::showInters(const std::string& placement) {
  eng::keepRecent(calls, std::string("showInters " + placement));
  coverGame(false);
}

void IOSSimulator::showVideo(const std::string& placement) {
  eng::keepRecent(calls, std::string("showVideo " + placement));
  coverGame(true);
}

void IOSSimulator::openReview() { eng::keepRecent(calls, std::string("openReview")); }

void IOSSimulator::dotEvent(const std::string& name, const std::string& json) {
  eng::keepRecent(events, std::make_pair(name, json));
}

// The host's callbacks reach the game through the named-message call, on the main thread.
void IOSSimulator::callBack(eng::Message operation) {
  if (eng::GameObject* o = world_.find(Umbrix::IOSSdkCallBack::OBJECT_NAME).get()) o->send(operation);
}

void IOSSimulator::coverGame(bool video) {
  callBack(Umbrix::kStopGame);
  const std::weak_ptr<IOSSimulator*> alive = self_;
  const auto kind = video ? AdScreenKind::RewardedVideo : AdScreenKind::Interstitial;
  // A finished video sends its completion and then the resume message; one closed early sends only
  // the resume. An interstitial has no countdown and its close control reports false, so it counts
  // as complete however it ends.
  HostAdScreen::open(world_, kind, video ? videoSeconds : 0, [alive, video](bool completed) {
    auto self = alive.lock();
    if (!self) return;
    if (completed || !video)
      (*self)->callBack(video ? Umbrix::kVideoPlaybackComplete : Umbrix::kIntersPlaybackComplete);
    (*self)->callBack(Umbrix::kResumeGame);
  });
}

}  // namespace sdk
