/*
 * Plugs the simulated phone hosts into the game's start-up and lets input scripts drive them. The
 * script commands are registered once for the program and reach the current host through one
 * shared pointer, which installation sets and the host's destructor clears. Message commands go to
 * named objects in the world, while setting commands write straight into the Android simulator's
 * settings.
 */
#include "hosts/desktop_host.h"

#include <cstdio>
#include <sstream>

#include "hosts/start_game.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/host_platform.h"
#include "sdk/messages.h"
#include "sdk/umbrix_sdk.h"

namespace sdk {

namespace {

DesktopHost* g_host = nullptr;

// With no object of that name in the world the message is dropped silently.
void sendTo(eng::World& world, const char* object, eng::Message message, const eng::Value& arg) {
  if (eng::GameObject* o = world.find(object).get()) o->send(message, arg);
}

// Registration happens while the program's statics initialise, before a host is installed, so the
// commands look g_host up each time they run.
const bool kCommandsRegistered = [] {
  eng::InputScript::addCommand("host", [](eng::World& w, const std::string& text) {
    if (g_host && g_host->sdkOff) {
      // Once: a script of many host lines would otherwise bury the run's own output.
      if (!g_host->hostLinesWarned)
        std::fputs(
            "farmcrowd: input script: host lines reach no host with the SDK layer off (--sdk sim "
            "runs the simulated one); they are skipped\n",
            stderr);
      g_host->hostLinesWarned = true;
      return;
    }
    sendTo(w, PellReceive::OBJECT_NAME, Umbrix::kRecieveMessageFromAndroid, text);
  });
  eng::InputScript::addCommand("ios", [](eng::World& w, const std::string& text) {
    // The iOS host names its callback as text; a name no behaviour handles does nothing.
    if (auto message = eng::Message::handled(text))
      sendTo(w, Umbrix::IOSSdkCallBack::OBJECT_NAME, *message, {});
  });
  eng::InputScript::addCommand("hostset", [](eng::World&, const std::string& text) {
    // A line with no host installed is logged the same way as an unknown name or a bad value.
    if (!g_host || !applySimulatorSetting(g_host->android.settings, text))
      eng::debugLog("hostset: nothing to set for '" + text + "'");
  });
  return true;
}();

}  // namespace

// A line without a readable number fails before any setting is touched. A flag is on for any
// nonzero number, and "channel 2.7" stores 2 because the fraction is cut off.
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
  // The comma operator assigns first and then returns true.
  if (auto f = flags.find(name); f != flags.end()) return *f->second = value != 0, true;
  if (auto t = seconds.find(name); t != seconds.end()) return *t->second = value, true;
  if (name == "channel") return s.channel = int(value), true;
  return false;
}

DesktopHost::DesktopHost(eng::World& world) : android(world), ios(world) {}

DesktopHost::~DesktopHost() {
  // A host installed after this one keeps its place as the scripts' target.
  if (g_host == this) g_host = nullptr;
  // The bridges point at members of this object, so they are unhooked before those members are
  // destroyed.
  setCurrentAndroidActivity(nullptr);
  setCurrentIOSHost(nullptr);
  setHostPlatform(HostPlatform::Other);
}

std::unique_ptr<DesktopHost> installDesktopHost(eng::World& world, bool sdkOff, const eng::Host& parts,
                                                const std::function<void()>& beforeSdk) {
  (void)kCommandsRegistered;
  auto host = std::make_unique<DesktopHost>(world);
  g_host = host.get();
  host->sdkOff = sdkOff;
  hosts::startGame(world, parts, sdkOff, [&] {
    // The caller's hook runs in both modes; with the SDK off the platform and the bridges are then
    // left as they were.
    if (beforeSdk) beforeSdk();
    if (sdkOff) return;
    setHostPlatform(HostPlatform::Android);
    setCurrentAndroidActivity(&host->android);
    setCurrentIOSHost(&host->ios);
  });
  // Built after startGame because it takes SDK_ON, which startGame sets from sdkOff.
  host->iosInstance = std::make_unique<Umbrix::IOSSdkInstance>(Umbrix::AppConfig::SDK_ON);
  return host;
}

}  // namespace sdk
