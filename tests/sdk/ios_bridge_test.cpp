// The iOS bridge: the host pausing and resuming the game, its callbacks, and the simulator's
// order of callbacks around a video.
#include "hosts/ios_simulator.h"
#include "sdk/ios/ios_sdk_instance.h"
#include "sdk/messages.h"
#include "sdk_fixture.h"

namespace {

using sdktest::SdkWorld;
using Umbrix::UmbrixSdk;

// Drives the iOS bridge by sending messages to its callback object, as a host would, and records
// each pause change the world raises. hostCalls finds that object by name, so a test has to build
// an IOSSdkInstance first. The constructor subscribes before any instance exists, so pauses holds
// every change in order.
class IOSTest : public SdkWorld {
 protected:
  IOSTest() {
    UmbrixSdk::OnIOSPauseGameEvent(world).Subscribe([this](bool paused) { pauses.push_back(paused); });
  }
  void hostCalls(eng::Message operation) { world.find("UMBRIX_SDK_IOS_CALLBACK")->send(operation); }

  std::vector<bool> pauses;
};

TEST_F(IOSTest, PauseKeepsTheFirstSavedScaleAndRaisesEachChangeOnce) {
  Umbrix::IOSSdkInstance instance(world, true);
  world.time.timeScale = 0.5f;
  hostCalls(Umbrix::kResumeGame);  // no pause yet: nothing
  EXPECT_TRUE(pauses.empty());
  hostCalls(Umbrix::kStopGame);
  EXPECT_EQ(world.time.timeScale, 0);
  // A second stop must not save the current scale of 0 over the stored 0.5, or the resume below
  // would leave the game frozen.
  hostCalls(Umbrix::kStopGame);
  hostCalls(Umbrix::kResumeGame);
  EXPECT_EQ(world.time.timeScale, 0.5f);
  hostCalls(Umbrix::kResumeGame);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(logged("##Umbrix IOS端暂停游戏"), 1u);
  EXPECT_EQ(logged("##Umbrix IOS端恢复游戏"), 1u);
}

TEST_F(IOSTest, VideoCompletionReachesTheStoredCallbackOnly) {
  Umbrix::IOSSdkInstance instance(world, true);
  EXPECT_TRUE(world.find("UMBRIX_SDK_IOS_CALLBACK")->dontDestroyOnLoad);
  hostCalls(Umbrix::kVideoPlaybackComplete);  // nothing stored yet
  std::vector<bool> results;
  instance.Initialize([&](bool ok) { results.push_back(ok); });
  // This message must leave results empty, so the single true comes from the video message after
  // it.
  hostCalls(Umbrix::kIntersPlaybackComplete);
  hostCalls(Umbrix::kVideoPlaybackComplete);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(IOSTest, SimulatedVideoPausesTheGameAndCompletesBeforeResuming) {
  sdk::IOSSimulator host(world);
  setup().iosHost = &host;
  Umbrix::IOSSdkInstance instance(world, true);
  std::vector<std::string> order;
  // The callback notes the time scale at the moment it runs, which shows whether completion came
  // before the resume.
  instance.Initialize(
      [&](bool) { order.push_back(world.time.timeScale == 0 ? "reward while paused" : "reward"); });
  host.videoSeconds = 1;
  instance.CallShowVideo("FreeGold");
  EXPECT_EQ(world.time.timeScale, 0);
  // 1.2 seconds are 72 frames, past the one-second video. It has to end although timeScale is 0,
  // so its length cannot be counted in scaled time.
  run(1.2f);
  EXPECT_EQ(order, std::vector<std::string>{"reward while paused"});
  EXPECT_EQ(world.time.timeScale, 1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"showVideo FreeGold"});

  instance.ShuShuDotEvent("FreeGold", "count", 2);
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0], std::make_pair(std::string("FreeGold"), std::string(R"({"count":2})")));
}

}  // namespace
