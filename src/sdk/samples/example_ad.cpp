/*
 * Drives the Android ad bridge from sample controls: banner and splash requests go straight out,
 * while reward and interstitial first check the bridge's flag and only log if it is false. Results
 * return to RewardVideo, since onStart registers this object as ad listener.
 */
#include "sdk/samples/example_ad.h"

#include "platform/log.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"

void ExampleAd::onStart() {
  PellReceive::GetInstance(world()).initADListener(this);
  gameObject().dontDestroyOnLoad = true;
}

void ExampleAd::ShowBanner() {
  PellReceive::GetInstance(world()).SendMessageToAndroid(SendAndroid::BannerAD, "1");
}
void ExampleAd::HideBanner() { PellReceive::GetInstance(world()).HideBanner(); }
void ExampleAd::ShowSplash() { PellReceive::GetInstance(world()).ShowSplash(); }

void ExampleAd::ShowReward() {
  PellReceive& bridge = PellReceive::GetInstance(world());
  if (bridge.getVideoFlag())
    bridge.ShowReward([] {});
  else
    eng::debugLog("获取激励失败");
}

void ExampleAd::Showinter() {
  PellReceive& bridge = PellReceive::GetInstance(world());
  if (bridge.getIntersFlag())
    bridge.ShowInters();
  else
    eng::debugLog("获取插屏失败");
}

void ExampleAd::RewardVideo(std::string code) {
  // Only the exact text "1" passes the result on to the bridge.
  if (code == "1")
    PellReceive::GetInstance(world()).result();
  else
    eng::debugLog("激励视频播放失败");
}
