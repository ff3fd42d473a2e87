/*
 * Carries calls between the game and the host activity and routes what the host answers. Requests
 * go out as a number and a text through SendMessageToAndroid, while yes/no and int questions are
 * answered within the call. Later results enter at recieveMessageFromAndroid, are parsed, and
 * reach a listener through Dowork. SdkState keeps the bridge of a world, either one on a game
 * object or a detached one, and onCreate moves the listeners from the detached one to the first on
 * an object. A rewarded video has an extra step: ShowReward stores a continuation that result
 * runs.
 */
#include "sdk/android/pell_receive.h"

#include "platform/log.h"
#include "platform/message.h"
#include "platform/world.h"
#include "sdk/android/from_android.h"
#include "sdk/android/host_message.h"
#include "sdk/android/send_android.h"
#include "sdk/ascii_json.h"
#include "sdk/messages.h"
#include "sdk/samples/example_query_game_date.h"
#include "sdk/samples/game_archive.h"
#include "sdk/sdk_state.h"

ENG_MESSAGE(PellReceive, recieveMessageFromAndroid, Umbrix::kRecieveMessageFromAndroid);

namespace {

constexpr const char* kDebugUserId = "100000000000000000000001";

std::string debugArchiveRecord() {
  using eng::Json;
  return Umbrix::ToAsciiJson(Json::object({{"userId", Json::string(kDebugUserId)},
                                           {"serialNumber", Json::integer(1)},
                                           {"gameArchive", Json::string("你真棒!")},
                                           {"createTime", Json::string("2021-08-26 17:03:12")},
                                           {"updateTime", Json::string("2021-08-26 17:03:12")}}));
}

sdk::AndroidActivity* hostActivity(eng::World& world) {
  // Looked up for every call: the host may replace its activity at any time.
  sdk::AndroidPlayerClass* player = sdk::findAndroidClass(world, sdk::kAndroidPlayerClassName);
  return player ? player->currentActivity : nullptr;
}

}  // namespace

// Null when no live object is registered or when it no longer carries a PellReceive; GetInstance
// then falls back to the detached bridge.
PellReceive* PellReceive::stored(eng::World& world) {
  if (eng::GameObject* o = sdk::SdkState::of(world).bridgeObject.get())
    if (PellReceive* b = o->get<PellReceive>()) return b;
  return nullptr;
}

// The detached bridge is made on first need and owned by SdkState. onCreate destroys it on
// takeover, so fetch the bridge again for each use and don't keep the reference.
PellReceive& PellReceive::GetInstance(eng::World& world) {
  if (PellReceive* b = stored(world)) return *b;
  std::unique_ptr<PellReceive>& detached = sdk::SdkState::of(world).detachedBridge;
  if (!detached) {
    detached = std::make_unique<PellReceive>();
    detached->detachedWorld_ = &world;
  }
  return *detached;
}

// A detached bridge has no game object to take a world from, so it carries its own pointer.
eng::World& PellReceive::home() const { return detachedWorld_ ? *detachedWorld_ : world(); }

void PellReceive::onCreate() {
  gameObject().setName(OBJECT_NAME);
  gameObject().dontDestroyOnLoad = true;
  // A second PellReceive still gets the name but doesn't register, so the first stays the world's
  // bridge while it lives.
  if (stored(world())) return;
  // The first bridge the host can reach takes over from a bridge of no object, so listeners
  // registered before it existed still hear the host.
  sdk::SdkState& state = sdk::SdkState::of(world());
  state.bridgeObject = gameObject().ref();
  if (state.detachedBridge) {
    // Must come before the reset below, which frees the bridge being read.
    adoptFrom(*state.detachedBridge);
    state.detachedBridge.reset();
  }
}

void PellReceive::adoptFrom(const PellReceive& detached) {
  isLogin = detached.isLogin;
  adListener = detached.adListener;
  loginListener = detached.loginListener;
  QueryGameDataListener = detached.QueryGameDataListener;
  GetGameArchive = detached.GetGameArchive;
}

void PellReceive::onFrame() {
  // Feeds the sample record in as type 11, so it takes the same route as a parsed host message.
  if (world().input.keyDown(eng::Key::A)) Dowork(FromAndroid::getGameArchive, debugArchiveRecord());
}

// Defined here because turning l into a handle calls gameObject(), which needs the complete type,
// and the header only forward-declares it. Null leaves an empty handle, which switches the
// listener off.
void PellReceive::initQueryGameDataListener(ExamplequeryGameDate* l) { QueryGameDataListener = l; }
void PellReceive::initGetGameArchiveListener(GameArchive* l) { GetGameArchive = l; }

void PellReceive::SendMessageToAndroid(int Type, const std::string& msg) {
  // Without a current activity the request is dropped silently, and the caller gets no sign of it.
  if (sdk::AndroidActivity* host = hostActivity(home()))
    host->call(sdk::kReciveMessageFromOruna, {Type, msg});
}

bool PellReceive::askHost(const char* method) {
  sdk::AndroidActivity* host = hostActivity(home());
  if (!host) return false;
  const sdk::HostValue answer = host->call(method, {});
  // A missing host and an answer of another type both read as no: an int 1 gives false.
  const bool* flag = std::get_if<bool>(&answer);
  return flag && *flag;
}

int PellReceive::requestInt(const std::string& method) {
  sdk::AndroidActivity* host = hostActivity(home());
  if (!host) return 0;
  const sdk::HostValue answer = host->call(method, {});
  // Equally strict: a bool true gives 0, so 0 may be a real zero, a wrong type or no host.
  const int* value = std::get_if<int>(&answer);
  return value ? *value : 0;
}

bool PellReceive::getVideoFlag() { return askHost(sdk::kGetVideoFlag); }
bool PellReceive::getIntersFlag() { return askHost(sdk::kGetIntersFlag); }
bool PellReceive::getBigNativeFlag() { return askHost(sdk::kGetBigNativeFlag); }
bool PellReceive::isSupportExit() { return askHost(sdk::kIsSupportExit); }

void PellReceive::recieveMessageFromAndroid(std::string data) {
  // Text that doesn't parse is dropped. {"type":"9","msg":""} parses to type 9 and ends in
  // onLoginResult as a logout.
  if (const auto message = sdk::parseHostMessage(data)) Dowork(message->type, message->msg);
}

void PellReceive::Dowork(int Type, const std::string& msg) {
  switch (Type) {
    case FromAndroid::InitSDKSuccessful:
    case FromAndroid::InitSDKFail:
      onInitResult(Type == FromAndroid::InitSDKSuccessful);
      break;
    // Codes 2, 3, 9 and 10 share one handler, which singles out 2; the others become LoginFail.
    case FromAndroid::LoginSuccess:
    case FromAndroid::LoginFail:
    case FromAndroid::logoutResult:
    case FromAndroid::onSwitchAccount:
      onLoginResult(Type, msg);
      break;
    case FromAndroid::onResult:
      // msg goes on untouched; PellSdkADListener takes "1" as success and anything else as
      // failure. The handle gives null once its listener is gone, and the result is then dropped.
      if (ADListener* l = adListener.get()) l->RewardVideo(msg);
      break;
    case FromAndroid::onResourceResult:
      onResourceResult(msg);
      break;
    case FromAndroid::getGameArchive:
      onArchiveResult(msg);
      break;
    default:  // Exit (4), unused and unknown codes
      break;
  }
}

void PellReceive::onInitResult(bool ok) {
  if (ok) {
    eng::debugLog(
        "Oruna InitSDKSuccessful ================================= PLLSDK =============================== "
        "调用成功");
    if (LoginListener* l = loginListener.get()) l->InitSDKSuccessful();
    return;
  }
  eng::debugLog(
      "Oruna InitSDKFail ================================= PLLSDK =============================== 调用失败");
  if (LoginListener* l = loginListener.get()) l->InitSDKFail();
}

// Login failure, logout and switch of account all leave the player logged out.
void PellReceive::onLoginResult(int code, const std::string& msg) {
  if (code == FromAndroid::LoginSuccess) {
    eng::debugLog(
        "Oruna LoginSuccess=================================PLLSDK===============================调用成功");
    eng::debugLog("账号为::::" + msg);
    if (LoginListener* l = loginListener.get()) l->LoginSuccess();
    return;
  }
  eng::debugLog(
      "Oruna LoginFail====================================PLLSDK===============================调用失败");
  if (LoginListener* l = loginListener.get()) l->LoginFail();
}

void PellReceive::onResourceResult(const std::string& msg) {
  eng::debugLog("msg::::::::::下载" + msg);
  if (ExamplequeryGameDate* l = QueryGameDataListener.get())
    l->onCallBack(FromAndroid::onResourceResult, msg);
}

void PellReceive::onArchiveResult(const std::string& msg) {
  eng::debugLog("msg::::::::::存档" + msg);
  if (GameArchive* l = GetGameArchive.get()) l->onCallBack(FromAndroid::getGameArchive, msg);
}

void PellReceive::Login() {
  SendMessageToAndroid(SendAndroid::Login, "");
  eng::debugLog("Oruna调用登录");
}

void PellReceive::ShowInters() {
  // Asks first, so nothing is sent when the host says no or there is no host.
  if (getIntersFlag()) SendMessageToAndroid(SendAndroid::ShowInterVideo, "");
}

void PellReceive::ShowBanner(const std::string& msg) { SendMessageToAndroid(SendAndroid::BannerAD, msg); }
void PellReceive::Exit() { SendMessageToAndroid(SendAndroid::Exit, ""); }
void PellReceive::ShowSplash() { SendMessageToAndroid(SendAndroid::ShowSplash, ""); }
void PellReceive::getDownloadUrl(const std::string& Version) {
  SendMessageToAndroid(SendAndroid::queryGameData, Version);
}
void PellReceive::Openforum() { SendMessageToAndroid(SendAndroid::OpenMoment, ""); }
void PellReceive::HideBanner() { SendMessageToAndroid(SendAndroid::HideBanner, ""); }
void PellReceive::hideBigNative() { SendMessageToAndroid(SendAndroid::hideBigNative, ""); }
void PellReceive::checkBigNative() { SendMessageToAndroid(SendAndroid::checkBigNative, ""); }
void PellReceive::OpenMoreGame() { SendMessageToAndroid(SendAndroid::OpenMoreGame, ""); }
void PellReceive::showBigNative() { SendMessageToAndroid(SendAndroid::showBigNative, ""); }
void PellReceive::UmCustomEvent(const std::string& Event) {
  SendMessageToAndroid(SendAndroid::UmCustomEvent, Event);
}
void PellReceive::UmCustomEvents(const std::string& Event) {
  SendMessageToAndroid(SendAndroid::UmCustomEvents, Event);
}
void PellReceive::UmRegisterEvent(const std::string& Event) {
  SendMessageToAndroid(SendAndroid::UmRegisterEvent, Event);
}

void PellReceive::switchAccount() {
  SendMessageToAndroid(SendAndroid::switchAccount, "");
  eng::debugLog("Oruna调用切换账号");
}

void PellReceive::onLogout() {
  SendMessageToAndroid(SendAndroid::onLogout, "");
  eng::debugLog("Oruna调用登出");
}

void PellReceive::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
  // Both parts travel in one text: version "2" with data "abc" goes out as "2_abc".
  SendMessageToAndroid(SendAndroid::setGameArchive, GameArchiveVersion + "_" + data);
}

void PellReceive::getGameArchive(const std::string& GameArchiveVersion) {
  SendMessageToAndroid(SendAndroid::getGameArchive, GameArchiveVersion);
}

void PellReceive::ShowReward(ADResult Result) {
  // Leaving before the clear keeps an earlier pending continuation when no video is ready.
  if (!getVideoFlag()) return;
  // A new request replaces the waiting continuation, which is dropped without being run.
  CLearAllEvent();
  adResult.Subscribe(std::move(Result));
  SendMessageToAndroid(SendAndroid::ShowRewardedVideo, "");
}

void PellReceive::result() {
  // With nothing pending this does nothing, so a repeated success report doesn't run a
  // continuation twice.
  if (!adResult.HasSubscribers()) return;
  // Ids are taken before raising so that just these handlers are removed afterwards. If the
  // handler with id 1 calls ShowReward, the new continuation gets id 2 and stays subscribed for
  // the next video.
  const auto ran = adResult.Ids();
  adResult.Raise();
  for (auto id : ran) adResult.Unsubscribe(id);
  if (!adResult.HasSubscribers()) eng::debugLog("清除成功");
}

void PellReceive::CLearAllEvent() {
  // Ids returns a copy, so removing entries doesn't disturb the loop.
  for (auto id : adResult.Ids()) adResult.Unsubscribe(id);
}
