// farmcrowd: the desktop and headless game.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/balance.h"
#include "app/match_report.h"
#include "app/options.h"
#include "app/trace_writer.h"
#include "content/run_report.h"
#include "content/scenes.h"
#include "hosts/desktop_host.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/host_loop.h"
#include "platform/input_recording.h"
#include "platform/input_script.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kDefaultHeadlessSeconds = 30;

void dumpStore(const eng::SettingsStore& store) {
  for (const auto& [key, value] : store.entries()) {
    // An entry holds either an int32_t or a string. The type is printed as well, so the number 5
    // and the text "5" can be told apart.
    if (const int32_t* i = std::get_if<int32_t>(&value))
      std::printf("%s int %d\n", key.c_str(), *i);
    else
      std::printf("%s string %s\n", key.c_str(), std::get<std::string>(value).c_str());
  }
}

int runHeadless(const app::Options& o, eng::World& world, std::optional<eng::InputScript>& script,
                eng::InputRecorder& recorder) {
  // A frame count wins over seconds, and seconds over the default: 30 seconds make 1800 frames.
  // Adding a half rounds to the nearest frame, as 1/60 isn't exact in a float and plain truncation
  // could lose one.
  const long frames =
      o.frames ? *o.frames : long((o.seconds ? *o.seconds : kDefaultHeadlessSeconds) / kFrameSeconds + 0.5f);
  app::MatchReport report;
  for (long f = 0; f < frames; ++f) {
    // The order matters: the script sets the input for the time this frame ends at, the recorder
    // notes that input, and the frame then uses it. Recording any earlier would store input the
    // frame never saw.
    if (script) script->apply(world, world.time.unscaledTime + kFrameSeconds);
    recorder.record(world.input, kFrameSeconds);
    world.frame(kFrameSeconds);
    report.afterFrame(world);
  }
  if (auto summary = report.summary()) std::printf("%s\n", summary->c_str());
  std::printf("headless run: scene %s, %ld frames, %.2f s\n", world.sceneName().c_str(), frames,
              world.time.unscaledTime);
  content::reportRun(world);
  return 0;
}

// Plays a recorded session again, frame by frame with its own input and time steps.
int runReplay(eng::World& world, eng::InputReplay& replay) {
  app::MatchReport report;
  float dt = 0;
  // Each call overwrites the world's input and dt, so nothing but the recording drives the frames,
  // and their lengths may vary.
  while (replay.next(world.input, dt)) {
    world.frame(dt);
    report.afterFrame(world);
  }
  if (auto summary = report.summary()) std::printf("%s\n", summary->c_str());
  std::printf("replay: scene %s, %ld frames, %.2f s\n", world.sceneName().c_str(), replay.frames(),
              world.time.unscaledTime);
  content::reportRun(world);
  return 0;
}

void fillStore(eng::SettingsStore& store, const std::map<std::string, eng::SettingsStore::Entry>& entries) {
  for (const auto& [key, value] : entries) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
      store.setInt(key, *i);
    else
      store.setString(key, std::get<std::string>(value));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Handled before the game's own options are parsed, which never see a balancing run's arguments.
  // The shift by one makes "balance" the new argv[0].
  if (argc > 1 && std::string_view(argv[1]) == "balance") return app::runBalance(argc - 1, argv + 1);
  int exitCode = 0;
  auto options = app::parseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  const app::Options& o = *options;
  std::string error;

  // A replay starts as its session did, from the recorded store, and leaves the player's own alone.
  std::optional<eng::InputReplay> replay;
  if (!o.replayFile.empty() && !(replay = eng::InputReplay::load(o.replayFile, error))) {
    std::fprintf(stderr, "farmcrowd: %s\n", error.c_str());
    return 1;
  }
  // Declared before the world, so it is destroyed after it: the host handed to the world's setup
  // keeps a plain pointer to the store owned here.
  desktop::GameStore game;
  // Stays null in a replay and only there; the code below relies on that to tell the two cases
  // apart.
  eng::SettingsStore* store = nullptr;
  if (!replay) {
    const auto dataDir =
        o.dataDir.empty() ? eng::defaultDataDir("farmcrowd") : std::filesystem::path(o.dataDir);
    // A dump only reads: it changes no file, whoever else has the folder.
    if (o.dumpStore) {
      dumpStore(eng::SettingsStore(dataDir / "settings.sqlite", eng::SettingsStore::ReadOnly{}));
      return 0;
    }
    game = desktop::openGameStore(dataDir);
    store = game.store.get();
  }

  eng::World world;
  // The recorded entries go into the world's own settings before any scene loads, so the session
  // begins from the values it had when it was recorded.
  if (!store) fillStore(world.settings(), replay->start().store);
  const bool headless = o.headless || replay;
  // Headless and screenshot runs are for tests and reports: they stay off the network.
  auto device = desktop::makeDesktopDevice(!headless && o.screenshotFile.empty(), o.language);
  const eng::Host host{device.get(), store};
  // What could change the course of a session (seed, screen size, SDK switch, scene) comes from
  // the recording in a replay, whatever the command line says. Otherwise the seed is 1 unless one
  // is given.
  const unsigned long seed = replay ? replay->start().seed : o.seed.value_or(1);
  world.random.setSeed(seed);
  world.screenSize = replay ? replay->start().screen : eng::Vec2(float(o.windowWidth), float(o.windowHeight));
  const bool sdkOff = replay ? replay->start().sdkOff : o.sdkOff;

  app::TraceWriter trace;
  // Starts true so that a run without a trace file passes the check below; the callback has no
  // other way to report a failed open.
  bool traceOpen = true;
  const auto desktopHost = sdk::installDesktopHost(world, sdkOff, host, [&] {
    if (!o.traceFile.empty()) traceOpen = trace.open(o.traceFile, world);
  });
  if (!traceOpen) {
    std::fprintf(stderr, "farmcrowd: can't write the trace file %s\n", o.traceFile.c_str());
    return 1;
  }
  std::optional<eng::InputScript> script;
  if (!o.inputFile.empty()) {
    script = eng::InputScript::load(o.inputFile, error);
    if (!script) {
      std::fprintf(stderr, "farmcrowd: %s\n", error.c_str());
      return 1;
    }
  }

  content::registerScenes(world);
  const std::string scene = replay            ? replay->start().scene
                            : o.scene.empty() ? content::firstScene()
                                              : o.scene;
  // Checked before the recorder opens its file, so a mistyped scene name leaves no session file
  // behind.
  if (!world.hasScene(scene)) {
    std::fprintf(stderr, "farmcrowd: no scene named '%s'\n", scene.c_str());
    return 1;
  }
  eng::InputRecorder recorder;
  // The settings are copied before the scene loads, since a running scene may change them and a
  // replay has to start from the values of this moment.
  const eng::SessionStart start{seed, scene, world.screenSize, sdkOff, world.settings().entries()};
  if (!o.recordFile.empty() && !recorder.open(o.recordFile, start, error)) {
    std::fprintf(stderr, "farmcrowd: %s\n", error.c_str());
    return 1;
  }
  world.loadScene(scene);
  world.frame(0);  // builds the first scene

  // The zero-length frame above is not recorded. A replay runs it through the same line, so
  // recorded frame one meets a scene built in the same way.
  if (replay) return runReplay(world, *replay);
  int result = 0;
  if (headless) {
    // A screenshot or frame-time file asked for without a window is only warned about; the run
    // goes on and its exit status is unaffected.
    if (!o.screenshotFile.empty())
      std::fputs("farmcrowd: --screenshot needs a window; ignored with --headless\n", stderr);
    if (!o.frameTimesFile.empty())
      std::fputs("farmcrowd: --frame-times needs a window; ignored with --headless\n", stderr);
    result = runHeadless(o, world, script, recorder);
  } else {
    desktop::WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.fullscreen = o.fullscreen;
    w.frames = o.frames.value_or(0);
    w.seconds = o.seconds.value_or(0);
    w.screenshotFile = o.screenshotFile;
    w.frameTimesFile = o.frameTimesFile;
    app::MatchReport report;
    // The window loop gets a recorder only when a session file is open, and null otherwise.
    w.recorder = recorder.isOpen() ? &recorder : nullptr;
    // Captures the report and the world by reference; both outlive the runWindow call that uses
    // them.
    w.afterFrame = [&] { report.afterFrame(world); };
    result = desktop::runWindow(world, host, w, script ? &*script : nullptr);
    if (auto summary = report.summary()) std::printf("%s\n", summary->c_str());
  }
  // Closed after the last frame, because buffered output can still fail when it is flushed. A
  // session file that isn't whole makes the exit status 1 even when the run itself went well.
  if (!recorder.close()) {
    std::fprintf(stderr, "farmcrowd: the session file %s could not be written whole\n", o.recordFile.c_str());
    return 1;
  }
  // A trace that failed while being written also turns a good result into 1.
  return trace.failed() ? 1 : result;
}
