#pragma once
// A desktop stand-in for the Android host activity. It answers the host questions from its
// settings, records every request, and answers the way a channel host does: later, on the main
// thread, as a JSON message to "PellReceive" through the named-message call. Its ads are
// drawn as host screens over the game, which is paused while a full-screen one shows.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hosts/host_ad_screen.h"
#include "platform/ref.h"
#include "sdk/android/android_host.h"
#include "sdk/behaviour_handle.h"

namespace eng {
class World;
}

namespace sdk {

struct AndroidSimulatorSettings {
  bool videoReady = true;      // "getVideoFlag"
  bool intersReady = true;     // "getIntersFlag"
  bool bigNativeReady = true;  // "getBigNativeFlag"
  bool exitSupported = true;   // "isSupportExit"
  int channel = -1;            // "requestChannelValue"
  bool loginSucceeds = true;
  std::string account = "desktop-player";
  float answerDelay = 0.3f;  // real seconds from a request or a closed ad to the answer
  float videoSeconds = 5;    // length of a rewarded video
  float splashSeconds = 3;
  std::string downloadUrl = "http://localhost/farmcrowd/resources/";  // the version is appended
};

struct HostRequest {
  int code = 0;
  std::string text;
  bool operator==(const HostRequest&) const = default;
};

struct StoredArchive {
  std::string data;
  std::string createTime;
  std::string updateTime;
};

class AndroidSimulator : public AndroidActivity {
 public:
  explicit AndroidSimulator(eng::World& world);
  ~AndroidSimulator() override;

  AndroidSimulatorSettings settings;
  std::vector<HostRequest> requests;              // the latest "ReciveMessageFromOruna", in order
  std::vector<std::string> questions;             // the latest host questions, in order
  std::vector<std::string> events;                // analytics texts (codes 20, 21, 24)
  std::map<std::string, StoredArchive> archives;  // by archive version
  bool loggedIn = false;
  bool exitConfirmed = false;  // the player confirmed the exit dialog

  HostValue call(const std::string& method, const HostArgs& args) override;
  HostValue callStatic(const std::string& method, const HostArgs& args) override;

  // What the player does in the host's own screens.
  bool videoPlaying() const { return screen(AdScreenKind::RewardedVideo) != nullptr; }
  void closeVideoEarly();
  HostAdScreen* screen(AdScreenKind kind) const;
  // The player logs out in the channel's own menu.
  void logOutFromHost();
  // Answers later on the main thread, as the host does.
  void deliver(int type, const std::string& msg);

 private:
  using Handler = void (AndroidSimulator::*)(const std::string&);
  static const std::map<int, Handler>& handlers();
  void receive(int code, const std::string& text);

  void initSdk(const std::string&);
  void login(const std::string&);
  void showInterstitial(const std::string&);
  void showBanner(const std::string& position);
  void playVideo(const std::string&);
  void exit(const std::string&);
  void showSplash(const std::string&);
  void queryGameData(const std::string& version);
  void hideBanner(const std::string&);
  void hideBigNative(const std::string&);
  void showBigNative(const std::string&);
  void recordEvent(const std::string& json);
  void switchAccount(const std::string&);
  void logout(const std::string&);
  void setArchive(const std::string& versionAndData);
  void getArchive(const std::string& version);

  void openScreen(AdScreenKind kind, float seconds, std::function<void(bool)> onClose);
  void screenClosed(AdScreenKind kind);
  HostValue answer(const std::string& question);

  eng::World& world_;
  std::map<AdScreenKind, BehaviourHandle<HostAdScreen>> screens_;
  int fullScreens_ = 0;  // open full-screen screens; the game is paused while > 0
  float savedTimeScale_ = 1;
  long lastFullScreenClose_ = -1;  // frame a full-screen screen closed in: its back press isn't an exit
  std::shared_ptr<AndroidSimulator*> self_;  // held weakly by answers and screens
};

}  // namespace sdk
