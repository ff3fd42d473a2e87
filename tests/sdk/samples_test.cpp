// The channel SDK's sample scenes against the desktop host: buttons, archive and resource
// round trips, and the start-up behaviour with the SDK on and off.
#include "platform/camera.h"
#include "platform/json.h"
#include "sdk/android/send_android.h"
#include "sdk/messages.h"
#include "sdk/samples/click_button.h"
#include "sdk/samples/example_ad.h"
#include "sdk/samples/example_scenes.h"
#include "sdk_fixture.h"

namespace {

using sdktest::kFrame;

// open() registers the sample scenes before it loads one by name, and its two frames let the scene
// come up before a test taps anything. tap() presses a button through the camera, as a player
// would, so whatever covers the button also takes the tap.
class Samples : public sdktest::SdkWorld {
 protected:
  void open(const char* scene, bool sdkOff = false) {
    sdk::registerExampleScenes(world);
    install(sdkOff);
    world.loadScene(scene);
    world.frame(kFrame);
    world.frame(kFrame);
  }
  void tap(const char* button) {
    eng::Ref b = world.find(button);
    ASSERT_TRUE(b) << button;
    const auto at = world.mainCamera()->worldToScreen(b->position(), world.screenSize);
    ASSERT_TRUE(at);
    world.input.pressPointer(*at);
    world.frame(kFrame);
    world.input.releasePointer();
  }
};

TEST_F(Samples, ArchiveButtonsStoreAndReadBackThroughTheHost) {
  open(sdk::kExampleAdScene);
  tap("Setbutton");
  tap("Getbutton");
  // The requests are recorded as soon as the buttons are tapped, but the stored text comes back
  // only after the answer delay, so the log is checked after the run below.
  EXPECT_EQ(requests(SendAndroid::setGameArchive), std::vector<sdk::HostRequest>({{25, "1_1111"}}));
  EXPECT_EQ(requests(SendAndroid::getGameArchive), std::vector<sdk::HostRequest>({{26, "1"}}));
  run(0.3f);
  EXPECT_EQ(logged("存档数据1111"), 1u);
}

TEST_F(Samples, ADeeplyNestedArchiveIsLoggedAndIgnored) {
  open(sdk::kExampleAdScene);
  // A parser that recurses once per bracket without a limit could use up the stack at this depth.
  // The archive travels as a string inside the message, so the outer message stays shallow and
  // still parses.
  const int depth = 100'000;
  const std::string archive = R"({"gameArchive":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
  world.find("PellReceive")
      ->send(
          Umbrix::kRecieveMessageFromAndroid,
          eng::Json::object({{"type", eng::Json::string("11")}, {"msg", eng::Json::string(archive)}}).dump());
  EXPECT_EQ(logged("游戏数据" + archive), 1u);
  // rfind with position 0 looks only at the start of the line and returns 0 on a match, so no line
  // may begin with the archive prefix.
  for (const std::string& line : log) EXPECT_NE(line.rfind("存档数据", 0), 0u);
}

TEST_F(Samples, ResourceQueryLogsTheHostsUrl) {
  open(sdk::kExampleAdScene);
  tap("b_download");
  run(0.3f);
  EXPECT_EQ(requests(SendAndroid::queryGameData), std::vector<sdk::HostRequest>({{12, "1.0.8"}}));
  EXPECT_EQ(logged("url为这个http://localhost/farmcrowd/resources/1.0.8"), 1u);

  // An empty data list and then a text that isn't JSON go straight to the bridge, with no host
  // delay. Neither may throw.
  world.find("PellReceive")
      ->send(Umbrix::kRecieveMessageFromAndroid, std::string(R"({"type":8,"msg":"{\"data\":[]}"})"));
  world.find("PellReceive")
      ->send(Umbrix::kRecieveMessageFromAndroid, std::string(R"({"type":8,"msg":"not json"})"));
  EXPECT_EQ(logged("msg::::::::::not json"), 1u);  // logged, then ignored
}

TEST_F(Samples, RewardWithoutAHostVideoOnlyLogs) {
  open(sdk::kExampleAdScene);
  android().settings.videoReady = false;
  // Called on the component itself, so this part doesn't depend on a button tap.
  world.find("ExampleAd")->get<ExampleAd>()->ShowReward();
  EXPECT_EQ(logged("获取激励失败"), 1u);
  EXPECT_TRUE(requests(SendAndroid::ShowRewardedVideo).empty());

  android().settings.videoReady = true;
  tap("b_reward");
  tap("b_inter");  // covered by the video: the tap reaches no button
  EXPECT_TRUE(requests(SendAndroid::ShowInterVideo).empty());
  android().closeVideoEarly();
  // The failure answer is delayed like any other, so 0.3 s must pass before its log line can be
  // there.
  run(0.3f);
  EXPECT_EQ(logged("激励视频播放失败"), 1u);
}

TEST_F(Samples, StartUpLogsInAndTheButtonOpensTheAdScene) {
  open(sdk::kExampleSelectorScene);
  // Nothing has been tapped yet, so this login comes from the scene's own start.
  EXPECT_EQ(requests(SendAndroid::Login).size(), 1u);
  EXPECT_TRUE(world.find("PellSDK")->dontDestroyOnLoad);
  tap("ADbtn");
  // The tap has run one frame already; this second one lets the requested load take place.
  world.frame(kFrame);
  EXPECT_EQ(world.sceneName(), sdk::kExampleAdScene);
}

TEST_F(Samples, StartUpWithTheSdkOffSendsNothing) {
  open(sdk::kExampleSelectorScene, /*sdkOff=*/true);
  // The whole list is checked, not just logins, so a request of any code fails here.
  EXPECT_TRUE(android().requests.empty());
  EXPECT_EQ(world.find("PellReceive"), eng::Ref{});
}

}  // namespace
