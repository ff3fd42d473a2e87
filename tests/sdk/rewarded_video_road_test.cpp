// A rewarded video from the game's question to its reward, through the desktop Android host:
// the host's flag, request 5, the host's screen over the paused game, and the answer 7 in a
// later frame.
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/input_script.h"
#include "platform/settings_store.h"
#include "sdk/android/send_android.h"
#include "sdk_fixture.h"

namespace {

using sdk::AdScreenKind;
using sdktest::kFrame;

// The camera is there for tap(), which projects through it. The video length can be set only after
// install(), because that call creates the host that holds the settings. Two seconds keep the runs
// below short.
class VideoRoad : public sdktest::SdkWorld {
 protected:
  VideoRoad() {
    eng::Ref cam = world.create("Main Camera");
    cam->setPosition({0, 3, -10});
    cam->add<eng::Camera>();
    install();
    android().settings.videoSeconds = 2;
  }

  // The menu's starting-crowd reward.
  void requestCrowdVideo() {
    // Returning here leaves shownAt at -1, which tells a test that ShowVideo() was never reached.
    if (!facade().HasVideo()) return;
    shownAt = world.time.frameCount;
    facade().ShowVideo(
        "MainMenuCrowd",
        [this] {
          ++rewards;
          rewardedAt = world.time.frameCount;
          world.settings().setInt("crowdBonus", 20);
          world.settings().setInt("weeklyStart", 1);
        },
        nullptr);
  }

  // A failed ASSERT leaves only this helper, and the test body goes on. The pointer is released
  // after the frame, so the world sees it down for exactly one frame.
  void tap(eng::Ref target) {
    const auto at = world.mainCamera()->worldToScreen(target->position(), world.screenSize);
    ASSERT_TRUE(at);
    world.input.pressPointer(*at);
    world.frame(kFrame);
    world.input.releasePointer();
  }

  // Looked up anew on each call, so a screen that has closed reads as null instead of as an old
  // pointer.
  sdk::HostAdScreen* video() { return android().screen(AdScreenKind::RewardedVideo); }

  int rewards = 0;
  long shownAt = -1, rewardedAt = -1;
};

TEST_F(VideoRoad, WatchedToTheEndRewardsOnceInALaterFrame) {
  world.time.timeScale = 1;
  requestCrowdVideo();
  // The flag is asked once by HasVideo() in requestCrowdVideo() and once more by ShowVideo()
  // itself.
  EXPECT_EQ(android().questions, std::vector<std::string>({"getVideoFlag", "getVideoFlag"}));
  EXPECT_EQ(requests(SendAndroid::ShowRewardedVideo), std::vector<sdk::HostRequest>({{5, ""}}));
  ASSERT_NE(video(), nullptr);
  EXPECT_EQ(world.time.timeScale, 0);  // the host covers and pauses the game
  EXPECT_EQ(rewards, 0);

  // After 1.1 of the 2 seconds 0.9 remain, and the label rounds that up to 1. It counts down
  // although the time scale is 0, so it can't depend on scaled game time.
  run(1.1f);
  EXPECT_EQ(video()->countdownLabel->get<eng::TextLabel>()->text, "奖励倒计时 1 秒");
  // 2.5 s have now passed in all, which covers the 2 s video and the 0.1 s answer delay.
  run(1.4f);
  EXPECT_EQ(rewards, 1);
  EXPECT_GT(rewardedAt, shownAt);
  EXPECT_EQ(world.settings().getInt("crowdBonus"), 20);
  EXPECT_EQ(world.settings().getInt("weeklyStart"), 1);
  EXPECT_EQ(world.time.timeScale, 1);
  EXPECT_EQ(video(), nullptr);
  run(3);
  EXPECT_EQ(rewards, 1);
}

TEST_F(VideoRoad, ClosedEarlyByTapOrBackKeyNeverRewards) {
  // A scale other than 1 shows that closing the video puts back the earlier value and doesn't
  // simply set 1.
  world.time.timeScale = 0.5f;
  requestCrowdVideo();
  run(0.5f);
  ASSERT_NE(video(), nullptr);
  tap(video()->closeControl);
  EXPECT_EQ(video(), nullptr);
  EXPECT_EQ(world.time.timeScale, 0.5f);

  requestCrowdVideo();
  pressKey(eng::Key::Back);  // closes the video, opens no exit dialog
  EXPECT_EQ(android().screen(AdScreenKind::ExitDialog), nullptr);
  // Longer than the whole video plus the answer delay, so a reward that was merely late would
  // still be caught.
  run(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(world.settings().getInt("crowdBonus"), 0);
}

TEST_F(VideoRoad, HostWithoutVideoKeepsThePlayerInTheGame) {
  android().settings.videoReady = false;
  requestCrowdVideo();
  EXPECT_EQ(shownAt, -1);
  EXPECT_TRUE(requests(SendAndroid::ShowRewardedVideo).empty());
}

TEST_F(VideoRoad, ScriptedHostMessageGrantsLikeTheHost) {
  std::string error;
  auto script =
      eng::InputScript::parse("0.05 hostset videoSeconds 60\n0.5 host {\"type\":7,\"msg\":\"1\"}\n", error);
  ASSERT_TRUE(script) << error;
  // Applying the script up to 0.1 s runs its first line only. The 60 second length is then in
  // force before the video opens, while the message due at 0.5 s waits for the loop.
  script->apply(world, 0.1f);
  requestCrowdVideo();
  for (float t = 0.1f; t < 1; t += kFrame) {
    script->apply(world, t);
    world.frame(kFrame);
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_NE(video(), nullptr);  // the host's own screen still runs its 60 seconds
}

TEST_F(VideoRoad, BannersAndBigNativeAreDismissiblePlaceholders) {
  facade().ShowBanner(Umbrix::BannerType::Top);
  ASSERT_NE(android().screen(AdScreenKind::BannerTop), nullptr);
  facade().ShowBanner(Umbrix::BannerType::Bottom);
  // The second banner replaces the first, so the two positions are never up together here.
  EXPECT_EQ(android().screen(AdScreenKind::BannerTop), nullptr);
  ASSERT_NE(android().screen(AdScreenKind::BannerBottom), nullptr);
  EXPECT_EQ(world.time.timeScale, 1);  // banners don't cover the game
  world.frame(kFrame);
  tap(android().screen(AdScreenKind::BannerBottom)->closeControl);
  EXPECT_EQ(android().screen(AdScreenKind::BannerBottom), nullptr);

  facade().ShowBigNative();
  ASSERT_NE(android().screen(AdScreenKind::BigNative), nullptr);
  facade().HideBigNative();
  EXPECT_EQ(android().screen(AdScreenKind::BigNative), nullptr);

  if (facade().HasInters()) facade().ShowInters("Shop");
  // An interstitial stops the game as a video does, unlike the banners above.
  EXPECT_EQ(world.time.timeScale, 0);
  world.frame(kFrame);
  tap(android().screen(AdScreenKind::Interstitial)->closeControl);
  EXPECT_EQ(world.time.timeScale, 1);
}

}  // namespace
