#pragma once
// The ad facade on the persistent object "ADS". It keeps itself the only object of that name,
// loads an optional redirect scene on its first frame, and records which reward the next
// rewarded-video provider event grants. Ads themselves are served by Umbrix::UmbrixSdk.
#include <string>

#include "platform/behaviour.h"

namespace Umbrix {

// Event data of a rewarded-video provider; the facade reads none of it.
struct AdEventArgs {
  std::string type;
  double amount = 0;
  std::string message;
};

class ads_go : public eng::Behaviour {
 public:
  static constexpr const char* OBJECT_NAME = "ADS";

  std::string redirectToScene;  // scene loaded on the first frame; empty: none
  int paramReward = 0;          // pending reward kind 1..5; 0 none
  int loads = 0;                // 1 once the first frame has run

  // Ad-network settings of the scene; no operation reads them.
  eng::Ref Rew;
  std::string appId;
  std::string adUnitIdBanner;
  std::string adUnitIdInter;
  std::string adUnitIdReward;
  bool showBanner = false;
  float delayADS = 0;

  void onStart() override { checkOtherADS(); }
  void onFrame() override;

  // Named messages. Requests for ads have no effect here: the SDK facade serves them.
  void ShowInterstitial(std::string placement);
  void ShowRewarded(int kind) { paramReward = kind; }
  void ShowBanner() {}
  void HideBanner() {}
  void RequestBanner() {}
  void RequestInterstitial() {}
  void RequestRewardBasedVideo() {}

  // Rewarded-video provider events.
  void HandleRewardBasedVideoRewarded(eng::Ref sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLoaded(eng::Ref sender, const AdEventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(eng::Ref sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpened(eng::Ref sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStarted(eng::Ref sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosed(eng::Ref sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplication(eng::Ref sender, const AdEventArgs& args);

  void checkOtherADS();

 private:
  void grant(int kind);
};

}  // namespace Umbrix
