// The Android instance: banner positions, the sub-channel, login and logout with the host,
// the exit key, and what its set-up leaves in the world.
#include "sdk/android/pell_sdk_ad_listener.h"
#include "sdk/android/send_android.h"
#include "sdk/exit_btn_checker.h"
#include "sdk_fixture.h"

namespace {

using sdktest::SdkWorld;
using Umbrix::ChannelName;

// Every test starts with the simulated host installed, the SDK on, and one zero-length frame run.
// That is enough for the set-up objects to exist: the first test finds them without calling
// facade().
class InstanceTest : public SdkWorld {
 protected:
  InstanceTest() { install(); }
};

TEST_F(InstanceTest, SetUpPlacesPersistentBridgeAndListenersWithoutAskingTheHost) {
  eng::GameObject* listeners = world.find("PellSdkADListener").get();
  ASSERT_NE(listeners, nullptr);
  EXPECT_TRUE(listeners->dontDestroyOnLoad);
  EXPECT_NE(listeners->get<Umbrix::PellSdkADListener>(), nullptr);
  EXPECT_NE(listeners->get<Umbrix::ExitBtnChecker>(), nullptr);
  EXPECT_TRUE(world.find("PellReceive")->dontDestroyOnLoad);
  EXPECT_TRUE(requests(SendAndroid::InitSDK).empty());
  EXPECT_EQ(logged("@@##ZelAndroidSdkInstance创建成功"), 1u);
}

TEST_F(InstanceTest, BannerTypesGoOutAsDigits) {
  facade().ShowBanner(Umbrix::BannerType::Top);
  facade().ShowBanner(Umbrix::BannerType::Bottom);
  const std::vector<sdk::HostRequest> expected = {{SendAndroid::BannerAD, "1"}, {SendAndroid::BannerAD, "0"}};
  EXPECT_EQ(requests(SendAndroid::BannerAD), expected);
}

TEST_F(InstanceTest, ChannelIsTheHostsNumberAndOnly1182HasNoGameCounsel) {
  // The host's number is cast as it is, negative ones included, so the facade returns it
  // unchanged. Of the numbers here, 1182 alone turns the counsel off.
  const struct {
    int host;
    bool counsel;
  } cases[] = {{-1, true}, {1005, true}, {1238, true}, {1182, false}, {4242, true}, {-7, true}};
  for (const auto& c : cases) {
    // The setting changes between calls on one facade, so a channel remembered from the first case
    // would fail the second.
    android().settings.channel = c.host;
    EXPECT_EQ(facade().GetChannelName(), ChannelName(c.host));
    EXPECT_EQ(facade().HasGameCounsel(), c.counsel) << c.host;
  }
  EXPECT_EQ(android().questions.back(), "requestChannelValue");
}

TEST_F(InstanceTest, LoginRunsTheMatchingCallbackWhenTheHostAnswers) {
  int ok = 0, failed = 0;
  facade().Login([&] { ++ok; }, [&] { ++failed; });
  EXPECT_EQ(ok + failed, 0);  // the host answers later
  // 0.2 seconds are 12 frames, past the 0.1 second answer delay set by install().
  run(0.2f);
  EXPECT_EQ(std::make_pair(ok, failed), std::make_pair(1, 0));
  EXPECT_TRUE(bridge().isLogin);

  android().settings.loginSucceeds = false;
  // This login starts with isLogin true from the first one, so the failed answer has to reset the
  // flag as well as run the second callback.
  facade().Login([&] { ++ok; }, [&] { ++failed; });
  run(0.2f);
  EXPECT_EQ(std::make_pair(ok, failed), std::make_pair(1, 1));
  EXPECT_FALSE(bridge().isLogin);
}

TEST_F(InstanceTest, LogoutAndSwitchAccountEndInOneLogoutRequest) {
  // Both callbacks may be null; the login still completes.
  facade().Login(nullptr, nullptr);
  run(0.2f);
  android().logOutFromHost();
  // A full second leaves time for the host's answer to come back. The count must stay at 1, so
  // that answer may not set off another logout request.
  run(1);
  EXPECT_EQ(requests(SendAndroid::onLogout).size(), 1u);

  bridge().switchAccount();
  run(1);
  // The count is cumulative: one request from the host's logout and one from the account switch.
  EXPECT_EQ(requests(SendAndroid::onLogout).size(), 2u);
  EXPECT_FALSE(bridge().isLogin);
  EXPECT_FALSE(android().loggedIn);
}

TEST_F(InstanceTest, VideoWhileTheHostHasNoneSendsNothingAndNothingFollows) {
  android().settings.videoReady = false;
  int calls = 0;
  EXPECT_FALSE(facade().HasVideo());
  // The failure callback shares the counter, so 0 means that neither callback ran: a missing video
  // is not reported as a failed one.
  facade().ShowVideo(
      "FreeGold", [&] { ++calls; }, [&] { ++calls; });
  run(1);
  EXPECT_TRUE(requests(SendAndroid::ShowRewardedVideo).empty());
  EXPECT_EQ(calls, 0);
}

TEST_F(InstanceTest, BackKeyOpensTheChannelExitOnlyWhenSupported) {
  android().settings.exitSupported = false;
  pressKey(eng::Key::Back);
  EXPECT_TRUE(requests(SendAndroid::Exit).empty());

  android().settings.exitSupported = true;
  pressKey(eng::Key::Back);
  EXPECT_EQ(requests(SendAndroid::Exit).size(), 1u);
  // The dialog is a screen of the simulated host. While it is open the game stands still at scale
  // 0, and closing it restores 1.
  sdk::HostAdScreen* dialog = android().screen(sdk::AdScreenKind::ExitDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(world.time.timeScale, 0);
  dialog->close(/*completed=*/true);  // the player confirms
  EXPECT_TRUE(android().exitConfirmed);
  EXPECT_EQ(world.time.timeScale, 1);
}

}  // namespace
