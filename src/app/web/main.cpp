// farmcrowd in a browser: the game with its rewarded videos from the page's ad slot, progress in
// the page's storage and the trace lines of the headless game on the console, plus a state line
// every second. A page may ask for a scripted run (platform/web/page_run.h).
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/trace_writer.h"
#include "content/scenes.h"
#include "hosts/start_game.h"
#include "match/controll.h"
#include "match/named_objects.h"
#include "platform/device.h"
#include "platform/input_script.h"
#include "platform/locale_language.h"
#include "platform/settings_store.h"
#include "platform/web/browser_device.h"
#include "platform/web/browser_host.h"
#include "platform/web/page_run.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace {

// What the page's tests and a curious player read on the console; "lang" is the code of the
// language the texts are shown in.
void printState(eng::World& world) {
  int crowd = -1;
  float x = 0, z = 0;
  if (eng::GameObject* hero = world.find(match::kHeroObject).get()) {
    if (auto* leader = hero->get<match::Controll>()) crowd = leader->countPet;
    x = hero->position().x;
    z = hero->position().z;
  }
  std::printf(
      "{\"kind\":\"state\",\"frame\":%ld,\"scene\":\"%s\",\"time\":%.3f,\"unscaled\":%.3f,\"timeScale\":%.2f,"
      "\"crowd\":%d,\"heroX\":%.2f,\"heroZ\":%.2f,\"held\":%d,\"steerX\":%.2f,\"steerY\":%.2f,\"gold\":%d,"
      "\"lang\":\"%s\"}\n",
      long(world.time.frameCount), world.sceneName().c_str(), world.time.time, world.time.unscaledTime,
      world.time.timeScale, crowd, x, z, int(world.input.pointerHeld), world.input.axis("Horizontal"),
      world.input.axis("Vertical"), world.settings().getInt(progress::kGold),
      std::string(eng::textLanguageCode(world.device().systemLanguage())).c_str());
}

}  // namespace

int main() {
  // Everything lives as long as the page: the loop goes on after main returns.
  static eng::SettingsStore store("farmcrowd/settings");  // a key prefix in the page's storage
  static eng::World world;
  static const std::unique_ptr<eng::Device> device = web::makeBrowserDevice();
  static const eng::Host host{device.get(), &store};
  std::string error;
  const std::optional<web::PageRun> run = web::readPageRun(error);
  static std::optional<eng::InputScript> script;
  if (run && !run->input.empty()) script = eng::InputScript::parse(run->input, error);
  if (!run || (!run->input.empty() && !script)) {
    std::fprintf(stderr, "farmcrowd: %s\n", error.c_str());
    return 1;
  }
  if (run->seed) world.random.setSeed(*run->seed);
  world.prepareBetweenFrames = true;
  static app::TraceWriter trace;
  // The SDK layer is on, with no phone host behind it: rewarded videos come from the page's ad
  // slot (the device's), and with no ad provider on the page no video is ready.
  hosts::startGame(world, host, sdk::SdkSetup{}, [] { trace.open("/dev/stdout", world); });

  // The page speaks the language the texts are shown in.
  web::setPageLanguage(std::string(eng::textLanguageCode(world.device().systemLanguage())).c_str());
  content::registerScenes(world);
  const std::string scene = run->scene.empty() ? content::firstScene() : run->scene;
  if (!world.hasScene(scene)) {
    std::fprintf(stderr, "farmcrowd: no scene named '%s'\n", scene.c_str());
    return 1;
  }
  world.loadScene(scene);
  world.frame(0);  // builds the first scene
  web::BrowserOptions options;
  options.report = [] { printState(world); };
  options.script = script ? &*script : nullptr;
  options.frames = run->frames;
  options.frameTimes = run->frameTimes;
  return web::runBrowser(world, host, options) ? 0 : 1;
}
