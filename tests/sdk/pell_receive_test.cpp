// The Android bridge: which host texts dispatch, the listeners' calls and log lines, requests,
// and the pending rewarded-video continuation.
#include "platform/message.h"
#include "sdk/android/send_android.h"
#include "sdk/messages.h"
#include "sdk_fixture.h"

namespace {

using sdktest::SdkWorld;

// Keeps the codes in order of arrival, so a test can tell how many messages were dispatched and
// with which text.
struct RecordingAd : ADListener {
  std::vector<std::string> codes;
  void RewardVideo(std::string code) override { codes.push_back(code); }
};

// All four results go into one list, so a test checks their order as well as their number.
struct RecordingLogin : LoginListener {
  std::vector<std::string> calls;
  void InitSDKSuccessful() override { calls.push_back("init"); }
  void InitSDKFail() override { calls.push_back("initFail"); }
  void LoginSuccess() override { calls.push_back("login"); }
  void LoginFail() override { calls.push_back("loginFail"); }
};

// A bridge on its object with recording listeners, talking to the simulator.
class BridgeTest : public SdkWorld {
 protected:
  // install() comes first so that bridge() is the component on the PellReceive object, the one
  // hostSends reaches. The recording listeners are then set on it and receive its calls.
  BridgeTest() {
    install();
    eng::Ref o = world.create("Listeners");
    ad = o->add<RecordingAd>();
    login = o->add<RecordingLogin>();
    bridge().initADListener(ad);
    bridge().initLoginListener(login);
  }
  // Takes the way a host message takes: found by object name and sent as a text, so parsing and
  // dispatch are both under test.
  void hostSends(const std::string& text) {
    world.find("PellReceive")->send(Umbrix::kRecieveMessageFromAndroid, text);
  }

  RecordingAd* ad = nullptr;
  RecordingLogin* login = nullptr;
};

// A type counts as a whole number or as a string of digits with at most one sign, so "+7" passes
// while "7.0" and " 7" do not. Being a whole number is not enough: 4 and 12 reach no listener
// here. msg must be present and not null, in either key order.
TEST_F(BridgeTest, OnlyWellFormedMessagesWithKnownCodesDispatch) {
  struct Case {
    const char* text;
    bool dispatches;
  };
  const Case cases[] = {
      {R"({"type":7,"msg":"1"})", true},
      {R"({"type":"7","msg":"1"})", true},
      {R"({"msg":1,"type":"+7"})", true},
      {R"({"type":4,"msg":"1"})", false},
      {R"({"type":12,"msg":"1"})", false},
      {R"({"type":-1,"msg":"1"})", false},
      {R"({"type":7.5,"msg":"1"})", false},
      {R"({"type":"7.0","msg":"1"})", false},
      {R"({"type":" 7","msg":"1"})", false},
      {R"({"type":"+-7","msg":"1"})", false},
      {R"({"type":"4294967303","msg":"1"})", false},  // 2^32 + 7 must not wrap to 7
      {R"({"type":true,"msg":"1"})", false},
      {R"({"type":7})", false},
      {R"({"msg":"1"})", false},
      {R"({"type":7,"msg":null})", false},
      {R"([7,"1"])", false},
      {R"("type")", false},
      {R"({"type":7,"msg":"1")", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the size is 1 or 0 for this text alone and a failure names the
    // text that caused it.
    ad->codes.clear();
    hostSends(c.text);
    EXPECT_EQ(ad->codes.size(), c.dispatches ? 1u : 0u) << c.text;
  }
  hostSends(R"({"type":7,"msg":1})");
  EXPECT_EQ(ad->codes, std::vector<std::string>{"1"});  // a number is read as its text
}

// The number must not pass through a numeric type: 1e2 could come back as 100, the 23 digits would
// be rounded, and -0.50 would lose its last zero.
TEST_F(BridgeTest, ANumericMsgKeepsTheTextTheHostWrote) {
  for (const char* number : {"1e2", "12345678901234567890123", "-0.50"}) {
    ad->codes.clear();
    hostSends(std::string(R"({"type":7,"msg":)") + number + "}");
    EXPECT_EQ(ad->codes, std::vector<std::string>{number});
  }
}

TEST_F(BridgeTest, ATextHoldingANulByteOrTooDeepDispatchesNothing) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL bytes inside the strings. Without it the first text would end at
  // the NUL, leaving a well-formed message that dispatches. In the third text the 600 brackets are
  // balanced, so depth alone is the reason to refuse it.
  const std::string refused[] = {
      "{\"type\":7,\"msg\":\"1\"}\0garbage"s,
      "{\"type\":7,\"msg\":\"1\0\"}"s,
      "{\"type\":7,\"msg\":\"1\",\"x\":" + std::string(600, '[') + std::string(600, ']') + "}",
  };
  for (const std::string& text : refused) hostSends(text);
  EXPECT_TRUE(ad->codes.empty());
}

TEST_F(BridgeTest, LoginResultsLogThenCallTheListener) {
  hostSends(R"({"type":0,"msg":""})");
  hostSends(R"({"type":2,"msg":"player-7"})");
  // Codes 3, 9 and 10 share one outcome, hence three loginFail calls and three equal log lines
  // below.
  for (const char* code : {"3", "9", "10"}) hostSends(std::string(R"({"type":)") + code + R"(,"msg":""})");
  hostSends(R"({"type":1,"msg":""})");
  EXPECT_EQ(login->calls,
            (std::vector<std::string>{"init", "login", "loginFail", "loginFail", "loginFail", "initFail"}));
  EXPECT_EQ(
      logged(
          "Oruna LoginSuccess=================================PLLSDK===============================调用成功"),
      1u);
  EXPECT_EQ(logged("账号为::::player-7"), 1u);
  EXPECT_EQ(
      logged(
          "Oruna LoginFail====================================PLLSDK===============================调用失败"),
      3u);
  EXPECT_EQ(logged("Oruna InitSDKSuccessful ================================= PLLSDK "
                   "=============================== 调用成功"),
            1u);
  EXPECT_EQ(logged("Oruna InitSDKFail ================================= PLLSDK "
                   "=============================== 调用失败"),
            1u);
}

TEST_F(BridgeTest, RequestsCarryTheirCodeAndText) {
  // Drops whatever set-up may have sent, since the whole list is compared at the end.
  android().requests.clear();
  PellReceive& b = bridge();
  b.Login();
  b.ShowBanner("1");
  b.ShowBanner("0");
  b.HideBanner();
  b.Exit();
  b.getDownloadUrl("1.0.8");
  b.UmCustomEvent("{}");
  b.switchAccount();
  b.onLogout();
  // The two arguments travel as one text joined by an underscore: "1" and "1111" become "1_1111".
  b.setGameArchive("1", "1111");
  b.getGameArchive("1");
  b.showBigNative();
  b.hideBigNative();
  // One pair of code and text for each call above, in call order. Calls without an argument carry
  // an empty text.
  const std::vector<sdk::HostRequest> expected = {
      {1, ""},  {4, "1"}, {4, "0"},       {14, ""},  {8, ""},  {12, "1.0.8"}, {20, "{}"},
      {22, ""}, {23, ""}, {25, "1_1111"}, {26, "1"}, {19, ""}, {16, ""}};
  EXPECT_EQ(android().requests, expected);
  EXPECT_EQ(logged("Oruna调用登录"), 1u);
  EXPECT_EQ(logged("Oruna调用切换账号"), 1u);
  EXPECT_EQ(logged("Oruna调用登出"), 1u);
}

TEST_F(BridgeTest, PendingVideoRunsOnceAndAFalseFlagKeepsIt) {
  int runs = 0;
  bridge().ShowReward([&] { ++runs; });
  EXPECT_EQ(requests(SendAndroid::ShowRewardedVideo).size(), 1u);
  // Closing early runs nothing here: no frame passes, and the continuation stays pending for
  // result().
  android().closeVideoEarly();

  // With no video ready, ShowReward must neither ask the host nor store its argument. The request
  // count stays at 1, and a wrongly stored lambda would fail the test once result() runs it.
  android().settings.videoReady = false;
  bridge().ShowReward([] { FAIL() << "replaced the pending continuation"; });
  EXPECT_EQ(requests(SendAndroid::ShowRewardedVideo).size(), 1u);

  // The first result() runs the continuation and clears it. The second finds nothing to run, so
  // runs stays 1 and the clearing is logged once.
  bridge().result();
  bridge().result();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(logged("清除成功"), 1u);
}

TEST_F(BridgeTest, TheAKeyDispatchesTheDebugArchiveRecord) {
  pressKey(eng::Key::A);
  // The doubled backslashes expect the escapes in the log as they were written, not as decoded
  // characters.
  EXPECT_EQ(logged("msg::::::::::存档{\"userId\":\"100000000000000000000001\",\"serialNumber\":1,"
                   "\"gameArchive\":\"\\u4F60\\u771F\\u68D2!\",\"createTime\":\"2021-08-26 17:03:12\","
                   "\"updateTime\":\"2021-08-26 17:03:12\"}"),
            1u);
}

TEST(BridgeInstance, ABridgeOfNoObjectHandsItsListenersToTheFirstBridgeObject) {
  eng::World world;
  eng::Ref o = world.create("Listener");
  auto* ad = o->add<RecordingAd>();
  // Asked for before any bridge object exists, GetInstance still gives a usable bridge. The
  // listener and login flag set on it must pass to the first component added, or a listener
  // registered early would miss the host's messages.
  PellReceive& detached = PellReceive::GetInstance(world);
  detached.initADListener(ad);
  detached.isLogin = true;

  eng::Ref bridgeObject = world.create("AnyName");
  auto* bridge = bridgeObject->add<PellReceive>();
  // The object is renamed whatever it was called, because host messages find the bridge by this
  // name.
  EXPECT_EQ(bridgeObject->name(), "PellReceive");
  EXPECT_TRUE(bridgeObject->dontDestroyOnLoad);
  EXPECT_EQ(&PellReceive::GetInstance(world), bridge);
  EXPECT_TRUE(bridge->isLogin);
  bridgeObject->send(Umbrix::kRecieveMessageFromAndroid, std::string(R"({"type":7,"msg":"0"})"));
  EXPECT_EQ(ad->codes, std::vector<std::string>{"0"});
}

}  // namespace
