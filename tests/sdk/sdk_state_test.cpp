// The SDK layer's state belongs to one game: two worlds in one process, one on the simulated
// phone hosts with the SDK on and one with it off, never see each other's switch, bridge,
// hosts or events.
#include "sdk/sdk_state.h"

#include "hosts/desktop_host.h"
#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"
#include "sdk/ios/ios_sdk_instance.h"
#include "sdk/messages.h"
#include "sdk/umbrix_sdk.h"
#include "sdk_fixture.h"

namespace {

using sdktest::kFrame;
using Umbrix::UmbrixSdk;

class TwoGames : public ::testing::Test {
 protected:
  TwoGames() {
    phoneHost->android.settings.answerDelay = 0.1f;
    phone.frame(0);
    plain.frame(0);
  }
  ~TwoGames() override {
    phoneHost.reset();
    plainHost.reset();
  }
  void run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) {
      phone.frame(kFrame);
      plain.frame(kFrame);
    }
  }

  eng::World phone;
  eng::World plain;
  std::unique_ptr<sdk::DesktopHost> phoneHost = sdk::installDesktopHost(phone, /*sdkOff=*/false);
  std::unique_ptr<sdk::DesktopHost> plainHost = sdk::installDesktopHost(plain, /*sdkOff=*/true);
};

TEST_F(TwoGames, EachFacadeAnswersWithItsOwnSwitchAndRaisesItsOwnEvents) {
  EXPECT_TRUE(UmbrixSdk::IsEnable(phone));
  EXPECT_FALSE(UmbrixSdk::IsEnable(plain));
  int phoneEvents = 0, plainEvents = 0, phoneRewards = 0, plainRewards = 0;
  UmbrixSdk::OnVideoRewardSuccessEvent(phone).Subscribe([&] { ++phoneEvents; });
  UmbrixSdk::OnVideoRewardSuccessEvent(plain).Subscribe([&] { ++plainEvents; });

  UmbrixSdk::Instance(plain).ShowVideo(
      "FreeGold", [&] { ++plainRewards; }, nullptr);
  UmbrixSdk::Instance(phone).ShowVideo(
      "FreeGold", [&] { ++phoneRewards; }, nullptr);
  EXPECT_EQ(std::make_pair(plainRewards, phoneRewards), std::make_pair(1, 0));  // off: at once
  run(phoneHost->android.settings.videoSeconds + 0.5f);
  EXPECT_EQ(std::make_pair(plainRewards, phoneRewards), std::make_pair(1, 1));
  EXPECT_EQ(std::make_pair(plainEvents, phoneEvents), std::make_pair(0, 1));
  EXPECT_EQ(phoneHost->android.requests,
            (std::vector<sdk::HostRequest>{{SendAndroid::ShowRewardedVideo, ""}}));
}

TEST_F(TwoGames, EachBridgeAndIOSInstanceReachesOnlyItsOwnWorldsHost) {
  PellReceive& phoneBridge = PellReceive::GetInstance(phone);
  PellReceive& plainBridge = PellReceive::GetInstance(plain);
  ASSERT_NE(&phoneBridge, &plainBridge);
  EXPECT_EQ(&phoneBridge, phone.find("PellReceive")->get<PellReceive>());
  plainBridge.ShowBanner("1");  // a bridge of no object in a world without a host: nowhere
  plainBridge.isLogin = true;
  EXPECT_FALSE(phoneBridge.isLogin);
  phoneBridge.ShowBanner("0");
  EXPECT_EQ(phoneHost->android.requests, (std::vector<sdk::HostRequest>{{SendAndroid::BannerAD, "0"}}));

  // An iOS instance of the plain game has no iOS host and pauses only its own game.
  Umbrix::IOSSdkInstance plainIOS(plain, true);
  std::vector<bool> phonePauses, plainPauses;
  UmbrixSdk::OnIOSPauseGameEvent(phone).Subscribe([&](bool p) { phonePauses.push_back(p); });
  UmbrixSdk::OnIOSPauseGameEvent(plain).Subscribe([&](bool p) { plainPauses.push_back(p); });
  plainIOS.CallShowVideo("FreeGold");
  plain.find("UMBRIX_SDK_IOS_CALLBACK")->send(Umbrix::kStopGame);
  EXPECT_TRUE(phoneHost->ios.calls.empty());
  EXPECT_EQ(plainPauses, std::vector<bool>{true});
  EXPECT_TRUE(phonePauses.empty());
  EXPECT_EQ(plain.time.timeScale, 0);
  EXPECT_EQ(phone.time.timeScale, 1);
}

TEST_F(TwoGames, AHostThatGoesBeforeItsWorldTakesItsSimulatorsBack) {
  phoneHost.reset();
  const sdk::SdkSetup& setup = sdk::SdkState::of(phone).setup;
  EXPECT_EQ(setup.androidPlayer.currentActivity, nullptr);
  EXPECT_EQ(setup.iosHost, nullptr);
  EXPECT_TRUE(UmbrixSdk::IsEnable(phone));
  EXPECT_FALSE(UmbrixSdk::Instance(phone).HasVideo());  // no host left to ask
  EXPECT_TRUE(UmbrixSdk::Instance(plain).HasVideo());
}

}  // namespace
