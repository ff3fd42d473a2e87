// farmcrowd in a browser: the game with the SDK layer off, progress in the page's storage and
// the trace lines of the headless game on the console, plus a state line every second.
#include <cstdio>
#include <memory>

#include "app/trace_writer.h"
#include "content/scenes.h"
#include "hosts/start_game.h"
#include "match/controll.h"
#include "match/named_objects.h"
#include "platform/settings_store.h"
#include "platform/web/browser_device.h"
#include "platform/web/browser_host.h"
#include "platform/web/stb_glyph_rasteriser.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace {

// What the page's tests and a curious player read on the console.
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
      "\"crowd\":%d,\"heroX\":%.2f,\"heroZ\":%.2f,\"held\":%d,\"steerX\":%.2f,\"steerY\":%.2f,\"gold\":%d}\n",
      long(world.time.frameCount), world.sceneName().c_str(), world.time.time, world.time.unscaledTime,
      world.time.timeScale, crowd, x, z, int(world.input.pointerHeld), world.input.axis("Horizontal"),
      world.input.axis("Vertical"), world.settings().getInt(progress::kGold));
}

}  // namespace

int main() {
  // Everything lives as long as the page: the loop goes on after main returns.
  static eng::SettingsStore store("farmcrowd/settings");  // a key prefix in the page's storage
  static eng::World world;
  static const std::unique_ptr<eng::Device> device = web::makeBrowserDevice();
  static const eng::Host host{device.get(), &store, web::openStbGlyphRasteriser};
  world.prepareBetweenFrames = true;
  static app::TraceWriter trace;
  // No ad network on the web: the SDK layer is off, so rewarded videos count as watched.
  hosts::startGame(world, host, true, [] { trace.open("/dev/stdout", world); });

  // The game shows its English texts on an English system and the scenes' Chinese elsewhere.
  web::setPageLanguage(world.device().systemLanguage() == "English" ? "en" : "zh");
  content::registerScenes(world);
  world.loadScene(content::firstScene());
  world.frame(0);  // builds the first scene
  web::BrowserOptions options;
  options.report = [] { printState(world); };
  return web::runBrowser(world, host, options) ? 0 : 1;
}
