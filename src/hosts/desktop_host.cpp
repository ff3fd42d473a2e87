/*
 * Connects the simulated phone hosts to a world and lets input script lines drive them.
 * installDesktopHost creates the host, points an SdkSetup at its simulators and hands that to the
 * common start-up. Script commands receive only a world, so they get back to the host through a
 * component kept on the SDK state's object. Both that link and the set-up hold plain pointers into
 * the host, which its destructor clears; the world must therefore outlive the host.
 */
#include "hosts/desktop_host.h"

#include <cstdio>
#include <sstream>

#include "hosts/start_game.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/messages.h"
#include "sdk/sdk_state.h"
#include "sdk/umbrix_sdk.h"

namespace sdk {

namespace {

// The world's desktop host, beside its SDK state: the input script's commands get only the world.
struct HostOfWorld : eng::Component {
  DesktopHost* host = nullptr;
};

// Adds the link on first use, so callers need no null check on the link itself. Its host is null
// until a DesktopHost is constructed for this world, and again after that host is destroyed.
HostOfWorld& hostLink(eng::World& world) {
  eng::GameObject& o = SdkState::of(world).gameObject();
  if (HostOfWorld* link = o.get<HostOfWorld>()) return *link;
  return *o.add<HostOfWorld>();
}

DesktopHost* hostOf(eng::World& world) { return hostLink(world).host; }

// A message for an object the world doesn't have is dropped without a word.
void sendTo(eng::World& world, const char* object, eng::Message message, const eng::Value& arg) {
  if (eng::GameObject* o = world.find(object).get()) o->send(message, arg);
}

// Initialising this constant registers the commands, once for the whole program. They serve every
// world, so each looks up its host from the world it is given.
const bool kCommandsRegistered = [] {
  eng::InputScript::addCommand("host", [](eng::World& w, const std::string& text) {
    DesktopHost* host = hostOf(w);
    // Only a host with the SDK off stops the line here; a world without a desktop host still
    // passes it on to the receiving object.
    if (host && host->sdkOff) {
      // Once: a script of many host lines would otherwise bury the run's own output.
      if (!host->hostLinesWarned)
        std::fputs(
            "farmcrowd: input script: host lines reach no host with the SDK layer off (--sdk sim "
            "runs the simulated one); they are skipped\n",
            stderr);
      host->hostLinesWarned = true;
      return;
    }
    sendTo(w, PellReceive::OBJECT_NAME, Umbrix::kRecieveMessageFromAndroid, text);
  });
  eng::InputScript::addCommand("ios", [](eng::World& w, const std::string& text) {
    // The iOS host names its callback as text; a name no behaviour handles does nothing.
    if (auto message = eng::Message::handled(text))
      sendTo(w, Umbrix::IOSSdkCallBack::OBJECT_NAME, *message, {});
  });
  eng::InputScript::addCommand("hostset", [](eng::World& w, const std::string& text) {
    DesktopHost* host = hostOf(w);
    if (!host || !applySimulatorSetting(host->android.settings, text))
      eng::debugLog("hostset: nothing to set for '" + text + "'");
  });
  return true;
}();

}  // namespace

// Needs a name followed by a number: "videoReady 0" clears the flag, while "videoReady off" fails
// to parse and changes nothing.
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
  // The comma operator stores the value and then returns true, so switching a flag off still
  // counts as success.
  if (auto f = flags.find(name); f != flags.end()) return *f->second = value != 0, true;
  if (auto t = seconds.find(name); t != seconds.end()) return *t->second = value, true;
  // The fraction is cut off, so "channel 2.9" sets 2.
  if (name == "channel") return s.channel = int(value), true;
  return false;
}

DesktopHost::DesktopHost(eng::World& world) : android(world), ios(world), world_(world) {
  hostLink(world).host = this;
}

DesktopHost::~DesktopHost() {
  // A host constructed later for the same world replaces this link, so only a link that still
  // points here is cleared. The set-up's pointers below are compared for the same reason.
  if (hostOf(world_) == this) hostLink(world_).host = nullptr;
  SdkSetup& setup = SdkState::of(world_).setup;
  if (setup.androidPlayer.currentActivity == &android) setup.androidPlayer.currentActivity = nullptr;
  if (setup.iosHost == &ios) setup.iosHost = nullptr;
}

std::unique_ptr<DesktopHost> installDesktopHost(eng::World& world, bool sdkOff, const eng::Host& parts,
                                                const std::function<void()>& beforeSdk) {
  (void)kCommandsRegistered;
  // On the heap, so the simulator addresses stored in the set-up stay valid when ownership passes
  // to the caller.
  auto host = std::make_unique<DesktopHost>(world);
  host->sdkOff = sdkOff;
  SdkSetup setup;
  setup.config.SDK_ON = !sdkOff;
  if (!sdkOff) {
    setup.platform = HostPlatform::Android;
    setup.androidPlayer.currentActivity = &host->android;
    setup.iosHost = &host->ios;
  }
  hosts::startGame(world, parts, setup, beforeSdk);
  host->iosInstance = std::make_unique<Umbrix::IOSSdkInstance>(world, !sdkOff);
  return host;
}

}  // namespace sdk
