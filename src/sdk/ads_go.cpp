/*
 * Runs the ad facade's life on its object and pays out video rewards. A reward takes two steps:
 * ShowRewarded leaves a kind in paramReward, then the provider's rewarded event takes it, clears
 * it and passes it to grant, which changes the scene or the store. The other provider events log a
 * line or do nothing and leave paramReward as it is.
 */
#include "sdk/ads_go.h"

#include "platform/log.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"
#include "sdk/messages.h"
#include "sdk/named_objects.h"

namespace Umbrix {

ENG_MESSAGE(ads_go, ShowInterstitial, kShowInterstitial);
ENG_MESSAGE(ads_go, ShowRewarded, kShowRewarded);
ENG_MESSAGE(ads_go, ShowBanner, kShowBanner);
ENG_MESSAGE(ads_go, HideBanner, kHideBanner);
ENG_MESSAGE(ads_go, RequestBanner, kRequestBanner);
ENG_MESSAGE(ads_go, RequestInterstitial, kRequestInterstitial);
ENG_MESSAGE(ads_go, RequestRewardBasedVideo, kRequestRewardBasedVideo);

namespace {
constexpr const char* kSearchingName = "qwe";  // own name while looking for an older facade
constexpr int kFreeGoldCoins = 5000;
}  // namespace

void ads_go::checkOtherADS() {
  eng::GameObject& self = gameObject();
  // The temporary name keeps the search below from finding this object itself, so a hit means
  // another facade already holds the name and this one gives way. Without a hit the real name is
  // taken back.
  self.setName(kSearchingName);
  if (world().find(OBJECT_NAME))
    world().destroy(self.ref());
  else
    self.setName(OBJECT_NAME);
  self.dontDestroyOnLoad = true;
}

void ads_go::onFrame() {
  if (loads != 0) return;
  // Set before the load, so later frames return at the check above and the redirect is requested
  // once.
  loads = 1;
  if (!redirectToScene.empty()) world().loadScene(redirectToScene);
}

void ads_go::ShowInterstitial(std::string placement) { (void)placement; }

void ads_go::HandleRewardBasedVideoRewarded(eng::Ref, const AdEventArgs&) {
  const int kind = paramReward;
  // Cleared before granting: a second rewarded event without a new ShowRewarded reads 0, which
  // falls to grant's default case and pays nothing.
  paramReward = 0;
  grant(kind);
}

void ads_go::HandleRewardBasedVideoLoaded(eng::Ref, const AdEventArgs&) {
  eng::debugLog("HandleRewardBasedVideoLoaded event received");
}

void ads_go::HandleRewardBasedVideoFailedToLoad(eng::Ref, const AdEventArgs&) {}

void ads_go::HandleRewardBasedVideoOpened(eng::Ref, const AdEventArgs&) {
  eng::debugLog("HandleRewardBasedVideoOpened event received");
}

void ads_go::HandleRewardBasedVideoStarted(eng::Ref, const AdEventArgs&) {
  eng::debugLog("HandleRewardBasedVideoStarted event received");
}

void ads_go::HandleRewardBasedVideoClosed(eng::Ref, const AdEventArgs&) {}

void ads_go::HandleRewardBasedVideoLeftApplication(eng::Ref, const AdEventArgs&) {}

// A grant acts on the objects of the scene loaded at that time; a missing one is skipped.
void ads_go::grant(int kind) {
  eng::World& w = world();
  switch (kind) {
    case 5:
      if (eng::GameObject* main = w.find(kMainSystemObject).get()) main->send(kGetRewardCrowd);
      break;
    case 4: {
      // The transaction's scope covers both store writes of this case, the bonus and the
      // weekly-start mark, so keep them inside these braces.
      const eng::SettingsStore::Transaction step(w.settings());
      // 20 equals kMaxCrowdBonus, the ceiling for reads; a larger value written here would be read
      // back as 20.
      w.settings().setInt(progress::kCrowdBonus, 20);
      if (eng::GameObject* panel = w.find(kRewardCrowdUpObject).get()) panel->translate({0, 999, 0});
      if (eng::Ref play = w.find(kPlayButton)) w.destroy(play);
      w.settings().setInt(progress::kWeeklyStart, 1);
      break;
    }
    case 3:
      if (eng::GameObject* gui = w.find(kGuiObject).get()) {
        // The coins are sent as a message to the GUI object instead of being added to the store
        // here.
        gui->send(kSetGold, kFreeGoldCoins);
        gui->send(kGoldEffect);
      }
      if (eng::GameObject* button = w.find(kVideoButton).get()) button->setPosition({0, 9999, 9999});
      break;
    case 2:
      if (eng::GameObject* main = w.find(kMainSystemObject).get()) main->setPosition({0, 5, 0});
      break;
    case 1:
      if (eng::GameObject* main = w.find(kMainSystemObject).get()) main->setPosition({0, 1, 0});
      break;
    default:
      break;
  }
}

}  // namespace Umbrix
