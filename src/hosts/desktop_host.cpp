#include "hosts/desktop_host.h"

#include <sstream>

#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/world.h"
#include "sdk/ads_go.h"
#include "sdk/android/pell_receive.h"
#include "sdk/host_platform.h"
#include "sdk/umbrix_sdk.h"

namespace sdk {

namespace {

DesktopHost* g_host = nullptr;

void sendTo(eng::World& world, const char* object, const std::string& message, const eng::Value& arg) {
  if (eng::GameObject* o = world.find(object).get()) o->send(message, arg);
}

const bool kCommandsRegistered = [] {
  eng::InputScript::addCommand("host", [](eng::World& w, const std::string& text) {
    sendTo(w, PellReceive::OBJECT_NAME, "recieveMessageFromAndroid", text);
  });
  eng::InputScript::addCommand("ios", [](eng::World& w, const std::string& text) {
    sendTo(w, Umbrix::IOSSdkCallBack::OBJECT_NAME, text, {});
  });
  eng::InputScript::addCommand("hostset", [](eng::World&, const std::string& text) {
    if (!g_host || !applySimulatorSetting(g_host->android.settings, text))
      eng::debugLog("hostset: nothing to set for '" + text + "'");
  });
  return true;
}();

}  // namespace

bool applySimulatorSetting(AndroidSimulatorSettings& s, const std::string& line) {
  std::istringstream in(line);
  std::string name;
  float value = 0;
  if (!(in >> name >> value)) return false;
  const std::map<std::string, bool*> flags = {{"videoReady", &s.videoReady},
                                              {"intersReady", &s.intersReady},
                                              {"bigNativeReady", &s.bigNativeReady},
                                              {"exitSupported", &s.exitSupported},
                                              {"loginSucceeds", &s.loginSucceeds}};
  const std::map<std::string, float*> seconds = {{"answerDelay", &s.answerDelay},
                                                 {"videoSeconds", &s.videoSeconds}};
  if (auto f = flags.find(name); f != flags.end()) return *f->second = value != 0, true;
  if (auto t = seconds.find(name); t != seconds.end()) return *t->second = value, true;
  if (name == "channel") return s.channel = int(value), true;
  return false;
}

DesktopHost::DesktopHost(eng::World& world) : android(world), ios(world) {}

DesktopHost::~DesktopHost() {
  if (g_host == this) g_host = nullptr;
  setCurrentAndroidActivity(nullptr);
  setCurrentIOSHost(nullptr);
  setHostPlatform(HostPlatform::Other);
}

std::unique_ptr<DesktopHost> installDesktopHost(eng::World& world, bool sdkOff) {
  (void)kCommandsRegistered;
  Umbrix::AppConfig::SDK_ON = !sdkOff;
  auto host = std::make_unique<DesktopHost>(world);
  g_host = host.get();
  if (!sdkOff) {
    setHostPlatform(HostPlatform::Android);
    setCurrentAndroidActivity(&host->android);
    setCurrentIOSHost(&host->ios);
  }
  eng::Ref ads = world.create(Umbrix::ads_go::OBJECT_NAME);
  ads->dontDestroyOnLoad = true;
  ads->add<Umbrix::ads_go>();
  Umbrix::UmbrixSdk::Instance(world);
  host->iosInstance = std::make_unique<Umbrix::IOSSdkInstance>(world, Umbrix::AppConfig::SDK_ON);
  return host;
}

}  // namespace sdk
