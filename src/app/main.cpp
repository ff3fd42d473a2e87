// farmcrowd: the desktop and headless game.
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/match_report.h"
#include "app/options.h"
#include "app/trace_writer.h"
#include "content/run_report.h"
#include "content/scenes.h"
#include "hosts/desktop_host.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/host_loop.h"
#include "platform/input_script.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kDefaultHeadlessSeconds = 30;

void dumpStore(const eng::SettingsStore& store) {
  for (const auto& [key, value] : store.entries()) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
      std::printf("%s int %d\n", key.c_str(), *i);
    else
      std::printf("%s string %s\n", key.c_str(), std::get<std::string>(value).c_str());
  }
}

int runHeadless(const app::Options& o, eng::World& world, std::optional<eng::InputScript>& script) {
  const long frames =
      o.frames ? *o.frames : long((o.seconds ? *o.seconds : kDefaultHeadlessSeconds) / kFrameSeconds + 0.5f);
  app::MatchReport report;
  for (long f = 0; f < frames; ++f) {
    if (script) script->apply(world, world.time.unscaledTime + kFrameSeconds);
    world.frame(kFrameSeconds);
    report.afterFrame(world);
  }
  if (auto summary = report.summary()) std::printf("%s\n", summary->c_str());
  std::printf("headless run: scene %s, %ld frames, %.2f s\n", world.sceneName().c_str(), frames,
              world.time.unscaledTime);
  content::reportRun(world);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = app::parseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  const app::Options& o = *options;

  const auto dataDir =
      o.dataDir.empty() ? eng::defaultDataDir("farmcrowd") : std::filesystem::path(o.dataDir);
  eng::SettingsStore store(dataDir / "settings.sqlite");
  if (o.dumpStore) {
    dumpStore(store);
    return 0;
  }

  eng::World world;
  world.setSettings(&store);
  // Headless and screenshot runs are for tests and reports: they stay off the network.
  auto device = desktop::makeDesktopDevice(!o.headless && o.screenshotFile.empty());
  world.setDevice(device.get());
  if (o.seed) world.random.setSeed(*o.seed);
  world.screenSize = {float(o.windowWidth), float(o.windowHeight)};

  app::TraceWriter trace;
  if (!o.traceFile.empty() && !trace.open(o.traceFile, world)) {
    std::fprintf(stderr, "farmcrowd: can't write the trace file %s\n", o.traceFile.c_str());
    return 1;
  }
  const auto desktopHost = sdk::installDesktopHost(world, o.sdkOff);
  std::optional<eng::InputScript> script;
  if (!o.inputFile.empty()) {
    std::string error;
    script = eng::InputScript::load(o.inputFile, error);
    if (!script) {
      std::fprintf(stderr, "farmcrowd: %s\n", error.c_str());
      return 1;
    }
  }

  content::registerScenes(world);
  const std::string scene = o.scene.empty() ? content::firstScene() : o.scene;
  if (!world.hasScene(scene)) {
    std::fprintf(stderr, "farmcrowd: no scene named '%s'\n", scene.c_str());
    return 1;
  }
  world.loadScene(scene);
  world.frame(0);  // builds the first scene

  if (o.headless) {
    if (!o.screenshotFile.empty())
      std::fputs("farmcrowd: --screenshot needs a window; ignored with --headless\n", stderr);
    const int status = runHeadless(o, world, script);
    return trace.failed() ? 1 : status;
  }
  desktop::WindowOptions w;
  w.width = o.windowWidth;
  w.height = o.windowHeight;
  w.fullscreen = o.fullscreen;
  w.frames = o.frames.value_or(0);
  w.seconds = o.seconds.value_or(0);
  w.screenshotFile = o.screenshotFile;
  const int status = desktop::runWindow(world, w, script ? &*script : nullptr);
  return trace.failed() ? 1 : status;
}
