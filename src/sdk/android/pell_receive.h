#pragma once
// The game's side of the channel SDK on Android, on the persistent object "PellReceive".
// It sends numbered requests to the host activity, asks it yes/no questions, and turns the
// host's JSON messages ({"type":<code>,"msg":<text>}) into listener calls.
#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "sdk/android/ad_listener.h"
#include "sdk/android/android_host.h"
#include "sdk/android/login_listener.h"
#include "sdk/android/pell_callback.h"
#include "sdk/atomic_event.h"
#include "sdk/behaviour_handle.h"

class ExamplequeryGameDate;
class GameArchive;

using ADResult = std::function<void()>;

class PellReceive : public eng::Behaviour {
 public:
  static constexpr const char* OBJECT_NAME = "PellReceive";

  bool isLogin = false;  // the channel reports a logged-in player
  sdk::BehaviourHandle<ADListener> adListener;
  sdk::BehaviourHandle<LoginListener> loginListener;
  sdk::BehaviourHandle<ExamplequeryGameDate> QueryGameDataListener;
  sdk::BehaviourHandle<GameArchive> GetGameArchive;
  sdk::AtomicEvent<> adResult;  // continuations of the pending rewarded video

  PellReceive() = default;
  PellReceive(const PellReceive& o) : eng::Behaviour(o), isLogin(o.isLogin) {}

  // The world's bridge: the one of the object "PellReceive"; without that object a bridge of
  // no object, which can talk to the host but can't be reached by it.
  static PellReceive& GetInstance(eng::World& world);

  void onCreate() override;
  void onFrame() override;

  void initADListener(ADListener* l) { adListener = l; }
  void initLoginListener(LoginListener* l) { loginListener = l; }
  void initQueryGameDataListener(ExamplequeryGameDate* l);
  void initGetGameArchiveListener(GameArchive* l);

  void SendMessageToAndroid(int Type, const std::string& msg);
  void recieveMessageFromAndroid(std::string data);
  void Dowork(int Type, const std::string& msg);

  // Requests.
  void Login();
  void ShowInters();
  void ShowBanner(const std::string& msg);
  void Exit();
  void ShowSplash();
  void getDownloadUrl(const std::string& Version);
  void Openforum();
  void HideBanner();
  void hideBigNative();
  void checkBigNative();
  void OpenMoreGame();
  void showBigNative();
  void UmCustomEvent(const std::string& Event);
  void UmCustomEvents(const std::string& Event);
  void switchAccount();
  void onLogout();
  void UmRegisterEvent(const std::string& Event);
  void setGameArchive(const std::string& GameArchiveVersion, const std::string& data);
  void getGameArchive(const std::string& GameArchiveVersion);

  // Host questions.
  bool getVideoFlag();
  bool getIntersFlag();
  bool getBigNativeFlag();
  bool isSupportExit();
  int requestInt(const std::string& method);  // an int question; 0 without a host

  // The pending rewarded video.
  void ShowReward(ADResult Result);
  void result();
  void CLearAllEvent();

 private:
  static PellReceive* stored(eng::World& world);
  eng::World& home() const;  // the world of its object, or of a bridge of no object
  bool askHost(const char* method);
  void adoptFrom(const PellReceive& detached);
  void onInitResult(bool ok);
  void onLoginResult(int code, const std::string& msg);
  void onArchiveResult(const std::string& msg);
  void onResourceResult(const std::string& msg);

  eng::World* detachedWorld_ = nullptr;  // set on a bridge of no object
};
