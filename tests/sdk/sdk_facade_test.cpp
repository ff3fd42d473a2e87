// The SDK facade: defaults with the layer off, one facade, instance creation by class name,
// video callbacks and what reaches the host.
#include <thread>

#include "platform/class_registry.h"
#include "sdk/android/pell_sdk_instance.h"
#include "sdk/android/send_android.h"
#include "sdk/messages.h"
#include "sdk_fixture.h"

namespace {

using sdktest::kFrame;
using sdktest::SdkWorld;
using Umbrix::UmbrixSdk;

// Can be held by the class registry, being Reflected, but lacks the SDK interface, so creation
// succeeds and the conversion after it fails. The bool constructor is there because registered
// classes are built with a flag.
struct NotASdk : eng::Reflected {
  explicit NotASdk(bool) {}
};
ENG_CLASS(NotASdk, "Umbrix.NotASdk");

// Puts a class that is no SDK instance under the channel instance's name, and the real one back.
struct ChannelClassReplaced {
  template <class T>
  static void registerAsChannel() {
    // Registering under a name already in use replaces the earlier entry, which both the swap and
    // the way back rely on.
    eng::registerClass(UmbrixSdk::PELL_SDK_CLASS_NAME, [](bool flag) -> std::unique_ptr<eng::Reflected> {
      return std::make_unique<T>(flag);
    });
  }
  ChannelClassReplaced() { registerAsChannel<NotASdk>(); }
  // The registry belongs to no world, so a fresh fixture does not reset it. Without this, later
  // tests that create the channel instance would get NotASdk.
  ~ChannelClassReplaced() { registerAsChannel<Umbrix::PellSdkInstance>(); }
};

class FacadeTest : public SdkWorld {};

TEST_F(FacadeTest, SdkOffAnswersDefaultsAndSucceedsAtOnce) {
  install(/*sdkOff=*/true);
  int events = 0;
  UmbrixSdk::OnVideoRewardSuccessEvent(world).Subscribe([&] { ++events; });
  UmbrixSdk& sdk = facade();
  int rewards = 0, logins = 0;
  sdk.ShowVideo(
      "MainMenuCrowd", [&] { ++rewards; }, nullptr);
  sdk.ShowVideo("MainMenuCrowd", nullptr, nullptr);  // no success callback: nothing runs, nothing fails
  sdk.Login([&] { ++logins; }, nullptr);
  // No frame has run since the calls: with the SDK off, success comes inside ShowVideo and Login
  // themselves. The reward event is not raised, so its subscribers hear nothing.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(sdk.HasVideo());
  EXPECT_FALSE(sdk.HasInters());
  EXPECT_FALSE(sdk.HasBigNative());
  EXPECT_FALSE(sdk.HasExit());
  EXPECT_FALSE(sdk.HasGameCounsel());
  EXPECT_EQ(sdk.GetChannelName(), Umbrix::ChannelName::UNKNOWN);
  sdk.DotEvent("FreeGold", "count", 2);  // no analytics front: nothing happens
  EXPECT_EQ(sdk.shuShu(), nullptr);
  // Both calls are logged, the one without callbacks too.
  EXPECT_EQ(logged("SDK：  ShowVideo  "), 2u);
  EXPECT_TRUE(android().requests.empty());
  EXPECT_EQ(world.find("PellReceive"), eng::Ref{});
}

TEST_F(FacadeTest, OneFacadeSurvivesLoadsAndADestroyedOneCountsAsAbsent) {
  // The scene builds nothing, so every object found after the load has lived through it and was
  // not made again.
  world.addScene("menu", {[](eng::World&) {}, {}});
  install();
  UmbrixSdk* first = &facade();
  EXPECT_EQ(&facade(), first);
  world.loadScene("menu");
  world.frame(kFrame);
  ASSERT_TRUE(UmbrixSdk::HasInstance(world));
  EXPECT_EQ(&facade(), first);
  for (const char* name :
       {"SdkState", "ADS", "UmbrixSdk", "PellReceive", "PellSdkADListener", "UMBRIX_SDK_IOS_CALLBACK"})
    EXPECT_TRUE(world.find(name)) << name;

  // Ends the life of the facade that first points to, so first is not used from here on.
  // HasInstance only looks, while facade() below makes a new one.
  world.destroy(world.find("UmbrixSdk"));
  world.frame(kFrame);
  EXPECT_FALSE(UmbrixSdk::HasInstance(world));
  EXPECT_TRUE(facade().HasVideo());
  EXPECT_TRUE(UmbrixSdk::HasInstance(world));
}

TEST_F(FacadeTest, InstanceCreationByNameReportsMissingOrIncapableClasses) {
  // Three outcomes by name: a registered class with the interface, a name nobody registered, and a
  // registered class without the interface. The last two raise the same error type.
  EXPECT_NE(UmbrixSdk::CreateSdkInstance<Umbrix::IPellSdk>(world, "Umbrix.PellSdkInstance", "IPellSdk"),
            nullptr);
  EXPECT_THROW(UmbrixSdk::CreateSdkInstance<Umbrix::IPellSdk>(world, "Umbrix.GoogleSdkInstance", "IPellSdk"),
               Umbrix::SdkInstanceError);
  // Caught by hand because the text matters: it names both the class and the interface wanted.
  // FAIL covers the case where nothing is thrown.
  try {
    UmbrixSdk::CreateSdkInstance<Umbrix::IPellSdk>(world, "Umbrix.NotASdk", "IPellSdk");
    FAIL() << "no error";
  } catch (const Umbrix::SdkInstanceError& e) {
    EXPECT_STREQ(e.what(), "Umbrix.NotASdk 不可转为 IPellSdk,请检查是否引入Umbrix.NotASdk");
  }
}

TEST_F(FacadeTest, AFailedInstanceCreationReachesTheCallerAndTheFacadeStaysWithoutOne) {
  // Lives to the end of the test, so the real class is registered again even if an assertion
  // returns early.
  const ChannelClassReplaced replaced;
  // Set directly, without install(), so the first use of the facade below is what tries to create
  // the instance.
  setup().platform = sdk::HostPlatform::Android;
  try {
    UmbrixSdk::Instance(world);
    FAIL() << "no error";
  } catch (const Umbrix::SdkInstanceError& e) {
    EXPECT_STREQ(e.what(), "Umbrix.PellSdkInstance 不可转为 IPellSdk,请检查是否引入Umbrix.PellSdkInstance");
  }
  ASSERT_TRUE(UmbrixSdk::HasInstance(world));
  // The facade was kept: later uses get it, without an instance behind it.
  UmbrixSdk& sdk = UmbrixSdk::Instance(world);
  EXPECT_EQ(&UmbrixSdk::Instance(world), &sdk);
  // Without an instance the calls do nothing and the answers are false. This differs from the SDK
  // being off, where HasVideo is true and the reward runs at once.
  int rewards = 0;
  sdk.ShowVideo(
      "FreeGold", [&] { ++rewards; }, nullptr);
  EXPECT_FALSE(sdk.HasVideo());
  EXPECT_FALSE(sdk.HasInters());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(sdk.shuShu(), nullptr);
}

TEST_F(FacadeTest, TwoShowVideoBeforeTheResultRunTheSecondCallersCallbacks) {
  install();
  int first = 0, second = 0;
  // The facade has one place for callbacks, so the second call replaces the first caller's before
  // any result arrives.
  facade().ShowVideo(
      "MainMenuCrowd", [&] { ++first; }, nullptr);
  facade().ShowVideo(
      "FreeGold", [&] { ++second; }, nullptr);
  // The extra half second covers the answer delay on top of the video's own length.
  run(android().settings.videoSeconds + 0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(FacadeTest, PlacementNamesNeverReachTheHost) {
  install();
  android().settings.intersReady = false;  // the host's interstitial flag is asked, nothing shown
  facade().ShowVideo("MainMenuCrowd", nullptr, nullptr);
  facade().ShowVideo("EndRewardCrowd", nullptr, nullptr);
  android().settings.intersReady = true;
  android().closeVideoEarly();
  facade().ShowInters("Shop");
  facade().ShowInters("Skin");
  const std::vector<sdk::HostRequest> expected = {{SendAndroid::ShowRewardedVideo, ""},
                                                  {SendAndroid::ShowRewardedVideo, ""},
                                                  {SendAndroid::ShowInterVideo, ""},
                                                  {SendAndroid::ShowInterVideo, ""}};
  // Compares the whole list, so it also shows that set-up and the interstitial flag being off
  // added no request. Each text is empty: the placement name stays in the game.
  EXPECT_EQ(android().requests, expected);
}

TEST_F(FacadeTest, FailedVideoRunsOnlyTheFailCallbackAndRaisesNoEvent) {
  install();
  int events = 0, rewards = 0, fails = 0;
  UmbrixSdk::OnVideoRewardSuccessEvent(world).Subscribe([&] { ++events; });
  facade().OnRewardVideoCallBack(false);  // no callbacks stored yet: nothing
  facade().ShowVideo(
      "FreeGold", [&] { ++rewards; }, [&] { ++fails; });
  android().closeVideoEarly();
  // 30 frames, enough for the delayed answer to the early close to arrive and run the failure
  // callback once.
  run(0.5f);
  EXPECT_EQ(std::make_tuple(rewards, fails, events), std::make_tuple(0, 1, 0));

  // The facade keeps its callbacks: two successes run the reward twice, each followed by the event.
  world.find("PellReceive")->send(Umbrix::kRecieveMessageFromAndroid, R"({"type":7,"msg":"1"})");
  // Callbacks are not cleared after a result, so the same reward runs again. Together with the
  // failure before, that gives 2 rewards, 1 fail and 2 events.
  world.find("PellReceive")->send(Umbrix::kRecieveMessageFromAndroid, R"({"type":7,"msg":"1"})");
  EXPECT_EQ(std::make_tuple(rewards, fails, events), std::make_tuple(2, 1, 2));
}

TEST_F(FacadeTest, AnalyticsGoToTheHostAsRequestTwenty) {
  install();
  facade().DotEvent("FreeGold", "count", 2);
  // An empty text as the value is sent as the number 1, giving {"open":1}.
  facade().DotEvent("Shop", "open", std::string());
  // The list alternates keys and values: "stage" goes with 3 and "win" with true, and each value
  // keeps its JSON type.
  facade().DoEventMultiple("Level", {"stage", 3, "win", true});
  const std::vector<sdk::HostRequest> expected = {
      {SendAndroid::UmCustomEvent, R"({"eventName":"FreeGold","data":{"count":2}})"},
      {SendAndroid::UmCustomEvent, R"({"eventName":"Shop","data":{"open":1}})"},
      {SendAndroid::UmCustomEvent, R"({"eventName":"Level","data":{"stage":3,"win":true}})"}};
  EXPECT_EQ(requests(SendAndroid::UmCustomEvent), expected);
  // A key without a value is refused before anything is sent, so the count below is still 3.
  EXPECT_THROW(facade().DoEventMultiple("Level", {"stage"}), std::invalid_argument);
  EXPECT_EQ(requests(SendAndroid::UmCustomEvent).size(), 3u);
}

TEST(AtomicEvent, ConcurrentSubscribersAreAllKept) {
  sdk::AtomicEvent<int> event;
  constexpr int kThreads = 4, kEach = 250;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      // The threads add to one event at the same time. If two additions could overwrite each
      // other, the count would fall short of 4 * 250 = 1000.
      for (int i = 0; i < kEach; ++i) event.Subscribe([](int) {});
    });
  // All threads must have finished before the count is read, and before event, which they hold by
  // reference, goes away.
  for (auto& t : threads) t.join();
  EXPECT_EQ(event.Count(), size_t(kThreads * kEach));

  int sum = 0;
  sdk::AtomicEvent<int> small;
  const auto a = small.Subscribe([&](int v) { sum += v; });
  small.Subscribe([&](int v) { sum += 10 * v; });
  // The value Subscribe returned removes exactly that handler. Raising 2 then adds 10 * 2 = 20;
  // with the first handler still there the sum would be 22.
  small.Unsubscribe(a);
  small.Raise(2);
  EXPECT_EQ(sum, 20);
}

}  // namespace
