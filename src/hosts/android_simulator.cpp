/*
 * Plays the Android side of the game's SDK bridge. A call is either a question, answered at once
 * from the settings, or a request code with a text, which is recorded and sent to a handler.
 * Handlers do not return results: deliver posts them later as JSON messages to the bridge object.
 * Open ad screens are kept one per kind, and the full-screen ones share a count that holds game
 * time still while any is open. Delayed callbacks keep a weak pointer to self_, so they do nothing
 * once the simulator is gone.
 */
#include "hosts/android_simulator.h"

#include <chrono>
#include <ctime>

#include "platform/json.h"
#include "platform/recent_records.h"
#include "platform/world.h"
#include "sdk/android/from_android.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"
#include "sdk/ascii_json.h"
#include "sdk/messages.h"

namespace sdk {

namespace {

constexpr const char* kUserId = "100000000000000000000042";

std::string nowText() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// msg is always a JSON string, even when it holds JSON itself, as for archives and download data.
// Such a payload is escaped here and has to be parsed a second time by the receiver.
std::string hostMessage(int type, const std::string& msg) {
  using eng::Json;
  return Umbrix::ToAsciiJson(Json::object({{"type", Json::integer(type)}, {"msg", Json::string(msg)}}));
}

}  // namespace

// self_ owns a pointer to this object, not the object itself. It exists so that callbacks can test
// whether the simulator is still alive.
AndroidSimulator::AndroidSimulator(eng::World& world)
    : world_(world), self_(std::make_shared<AndroidSimulator*>(this)) {}

AndroidSimulator::~AndroidSimulator() = default;

const std::map<int, AndroidSimulator::Handler>& AndroidSimulator::handlers() {
  static const std::map<int, Handler> table = {
      {SendAndroid::InitSDK, &AndroidSimulator::initSdk},
      {SendAndroid::Login, &AndroidSimulator::login},
      {SendAndroid::ShowInterVideo, &AndroidSimulator::showInterstitial},
      {SendAndroid::BannerAD, &AndroidSimulator::showBanner},
      {SendAndroid::ShowRewardedVideo, &AndroidSimulator::playVideo},
      {SendAndroid::Exit, &AndroidSimulator::exit},
      {SendAndroid::ShowSplash, &AndroidSimulator::showSplash},
      {SendAndroid::queryGameData, &AndroidSimulator::queryGameData},
      {SendAndroid::HideBanner, &AndroidSimulator::hideBanner},
      {SendAndroid::hideBigNative, &AndroidSimulator::hideBigNative},
      {SendAndroid::showBigNative, &AndroidSimulator::showBigNative},
      {SendAndroid::UmCustomEvent, &AndroidSimulator::recordEvent},
      {SendAndroid::UmCustomEvents, &AndroidSimulator::recordEvent},
      {SendAndroid::UmRegisterEvent, &AndroidSimulator::recordEvent},
      {SendAndroid::switchAccount, &AndroidSimulator::switchAccount},
      {SendAndroid::onLogout, &AndroidSimulator::logout},
      {SendAndroid::setGameArchive, &AndroidSimulator::setArchive},
      {SendAndroid::getGameArchive, &AndroidSimulator::getArchive},
  };
  return table;
}

HostValue AndroidSimulator::call(const std::string& method, const HostArgs& args) {
  // Any other method name counts as a question. It is recorded even when answer does not know it,
  // and its arguments are ignored.
  if (method != kReciveMessageFromOruna) {
    eng::keepRecent(questions, method);
    return answer(method);
  }
  // A request must be exactly an int and a string. get_if gives null for another type, and then
  // the call is dropped without being recorded.
  const int* code = args.size() == 2 ? std::get_if<int>(&args[0]) : nullptr;
  const std::string* text = args.size() == 2 ? std::get_if<std::string>(&args[1]) : nullptr;
  if (code && text) receive(*code, *text);
  return {};
}

HostValue AndroidSimulator::callStatic(const std::string&, const HostArgs&) { return {}; }

HostValue AndroidSimulator::answer(const std::string& question) {
  if (question == kGetVideoFlag) return settings.videoReady;
  if (question == kGetIntersFlag) return settings.intersReady;
  if (question == kGetBigNativeFlag) return settings.bigNativeReady;
  if (question == kIsSupportExit) return settings.exitSupported;
  if (question == kRequestChannelValue) return settings.channel;
  return {};
}

// Codes without a handler (opening web pages, the big native check) are only recorded.
void AndroidSimulator::receive(int code, const std::string& text) {
  eng::keepRecent(requests, HostRequest{code, text});
  const auto it = handlers().find(code);
  if (it != handlers().end()) (this->*(it->second))(text);
}

void AndroidSimulator::deliver(int type, const std::string& msg) {
  const std::weak_ptr<AndroidSimulator*> alive = self_;
  eng::World& world = world_;
  // The message is fixed now, so later changes to the settings or the login do not alter an answer
  // already on its way.
  const std::string text = hostMessage(type, msg);
  world_.after(
      eng::Ref{}, settings.answerDelay,
      [alive, &world, text] {
        if (!alive.lock()) return;
        // The bridge is looked up on arrival, not when the answer is queued. If no such object
        // exists at that moment, the message is lost and not sent again.
        if (eng::GameObject* bridge = world.find(PellReceive::OBJECT_NAME).get())
          bridge->send(Umbrix::kRecieveMessageFromAndroid, text);
      },
      true);
}

// Null when no screen of this kind is open, so callers also use it as the test for that.
HostAdScreen* AndroidSimulator::screen(AdScreenKind kind) const {
  const auto it = screens_.find(kind);
  return it == screens_.end() ? nullptr : it->second.get();
}

void AndroidSimulator::openScreen(AdScreenKind kind, float seconds, std::function<void(bool)> onClose) {
  // Only the first full-screen ad saves the time scale. A second one on top would save the 0 set
  // by the first, and the game would stay frozen after both had closed. Banners and other kinds
  // that are not full-screen skip the count, as the test on the left fails first.
  if (isFullScreen(kind) && fullScreens_++ == 0) {
    savedTimeScale_ = world_.time.timeScale;
    world_.time.timeScale = 0;
  }
  const std::weak_ptr<AndroidSimulator*> alive = self_;
  screens_[kind] = HostAdScreen::open(world_, kind, seconds, [alive, kind, onClose](bool completed) {
    // The bookkeeping comes before the caller's onClose, so the screen is off the list and the
    // time scale restored, if it was the last, when the result is handled.
    if (auto self = alive.lock()) (*self)->screenClosed(kind);
    if (onClose) onClose(completed);
  });
}

void AndroidSimulator::screenClosed(AdScreenKind kind) {
  screens_.erase(kind);
  if (!isFullScreen(kind)) return;
  // Kept for exit, which ignores a request in the same frame as this closing.
  lastFullScreenClose_ = world_.time.frameCount;
  // With two full-screen ads open the count goes from 2 to 1 and time stays still; the saved scale
  // returns at 0.
  if (--fullScreens_ == 0) world_.time.timeScale = savedTimeScale_;
}

// Closes the video as not watched, so the callback set in playVideo reports "0".
void AndroidSimulator::closeVideoEarly() {
  if (HostAdScreen* video = screen(AdScreenKind::RewardedVideo)) video->close(false);
}

// A logout started by the host, which the game has to be told about; one requested by the game
// goes through logout and gets no answer.
void AndroidSimulator::logOutFromHost() {
  loggedIn = false;
  deliver(FromAndroid::logoutResult, "");
}

void AndroidSimulator::initSdk(const std::string&) { deliver(FromAndroid::InitSDKSuccessful, ""); }

void AndroidSimulator::login(const std::string&) {
  // A failed attempt also ends an earlier login.
  loggedIn = settings.loginSucceeds;
  if (loggedIn)
    deliver(FromAndroid::LoginSuccess, settings.account);
  else
    deliver(FromAndroid::LoginFail, "");
}

// When no ad is ready or one is already open, the request is dropped without an answer.
void AndroidSimulator::showInterstitial(const std::string&) {
  if (settings.intersReady && !screen(AdScreenKind::Interstitial))
    openScreen(AdScreenKind::Interstitial, 0, nullptr);
}

void AndroidSimulator::showBanner(const std::string& position) {
  // "1" is the top and "0" the bottom. Anything else is refused before the banner now showing is
  // touched.
  if (position != "0" && position != "1") return;
  // Closes a banner at either place first, so a new one replaces it and the two never show
  // together.
  hideBanner("");
  openScreen(position == "1" ? AdScreenKind::BannerTop : AdScreenKind::BannerBottom, 0, nullptr);
}

void AndroidSimulator::hideBanner(const std::string&) {
  // Goes over the kinds and not over screens_, because closing a screen leads to screenClosed,
  // which erases its entry.
  for (AdScreenKind kind : {AdScreenKind::BannerTop, AdScreenKind::BannerBottom})
    if (HostAdScreen* banner = screen(kind)) banner->close(false);
}

// One video at a time: a request while one plays is ignored, as the host is busy.
void AndroidSimulator::playVideo(const std::string&) {
  if (videoPlaying()) return;
  if (!settings.videoReady) {
    // The game gets the same "0" for a missing video as for one broken off, so it is never left
    // waiting for a result.
    deliver(FromAndroid::onResult, "0");
    return;
  }
  const std::weak_ptr<AndroidSimulator*> alive = self_;
  openScreen(AdScreenKind::RewardedVideo, settings.videoSeconds, [alive](bool watched) {
    if (auto self = alive.lock()) (*self)->deliver(FromAndroid::onResult, watched ? "1" : "0");
  });
}

void AndroidSimulator::exit(const std::string&) {
  // The back press that closed an ad, or one behind an ad, belongs to the ad.
  if (!settings.exitSupported || fullScreens_ > 0 || lastFullScreenClose_ == world_.time.frameCount) return;
  const std::weak_ptr<AndroidSimulator*> alive = self_;
  openScreen(AdScreenKind::ExitDialog, 0, [alive](bool confirmed) {
    auto self = alive.lock();
    // Declining the dialog sends nothing. Only a confirmed exit sets the flag and tells the game.
    if (!self || !confirmed) return;
    (*self)->exitConfirmed = true;
    (*self)->deliver(FromAndroid::Exit, "");
  });
}

void AndroidSimulator::showSplash(const std::string&) {
  if (!screen(AdScreenKind::Splash)) openScreen(AdScreenKind::Splash, settings.splashSeconds, nullptr);
}

void AndroidSimulator::queryGameData(const std::string& version) {
  using eng::Json;
  // The version is joined to the download address as it is, so any separator has to be part of the
  // setting. The result has the form {"data":[{"fileUrl":"..."}]}.
  const Json result = Json::object(
      {{"data", Json::array({Json::object({{"fileUrl", Json::string(settings.downloadUrl + version)}})})}});
  deliver(FromAndroid::onResourceResult, result.dump());
}

void AndroidSimulator::hideBigNative(const std::string&) {
  if (HostAdScreen* ad = screen(AdScreenKind::BigNative)) ad->close(false);
}

void AndroidSimulator::showBigNative(const std::string&) {
  if (settings.bigNativeReady && !screen(AdScreenKind::BigNative))
    openScreen(AdScreenKind::BigNative, 0, nullptr);
}

// Serves three event codes, which end up in one list without their code; the list of requests
// still has it.
void AndroidSimulator::recordEvent(const std::string& json) { eng::keepRecent(events, json); }

// Unlike logout, this is answered, so the game learns that the old account is gone.
void AndroidSimulator::switchAccount(const std::string&) {
  loggedIn = false;
  deliver(FromAndroid::onSwitchAccount, "");
}

// The game confirms a logout it already counts: no answer, or the two would echo forever.
void AndroidSimulator::logout(const std::string&) { loggedIn = false; }

void AndroidSimulator::setArchive(const std::string& versionAndData) {
  // Cuts at the first underscore: "2_a_b" stores "a_b" under version "2". The data may hold
  // underscores, the version may not. A text without one is ignored.
  const size_t cut = versionAndData.find('_');
  if (cut == std::string::npos) return;
  const std::string version = versionAndData.substr(0, cut);
  StoredArchive& a = archives[version];
  a.data = versionAndData.substr(cut + 1);
  a.updateTime = nowText();
  // Set on the first save of a version only; later saves change the data and the update time.
  if (a.createTime.empty()) a.createTime = a.updateTime;
}

// A version never saved still gets an answer: the same record with empty data and times, so the
// game need not wait for one that never comes.
void AndroidSimulator::getArchive(const std::string& version) {
  const auto it = archives.find(version);
  // Gives the reference below something to point to when there is no archive, without adding an
  // empty entry to the map.
  const StoredArchive none;
  const StoredArchive& a = it == archives.end() ? none : it->second;
  using eng::Json;
  const Json record = Json::object({{"userId", Json::string(kUserId)},
                                    {"serialNumber", Json::integer(1)},
                                    {"gameArchive", Json::string(a.data)},
                                    {"createTime", Json::string(a.createTime)},
                                    {"updateTime", Json::string(a.updateTime)}});
  deliver(FromAndroid::getGameArchive, Umbrix::ToAsciiJson(record));
}

}  // namespace sdk
