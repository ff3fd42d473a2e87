/*
 * Runs the game in a window until a quit event, a frame or time limit, or the screenshot frame.
 * Each turn drains the input events, picks a time step, lets the script and then the recorder at
 * the input, and advances the world. Drawing goes through the world.onDraw hook, which shares the
 * view, the stats and the clock with the loop by reference. Screenshot and timed runs use a fixed
 * step and skip the frame cap.
 */
#include "platform/desktop/host_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/audio_mixer.h"
#include "platform/desktop/audio_device.h"
#include "platform/desktop/window.h"
#include "platform/frame_times.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/screenshot.h"
#include "platform/render/draw_items.h"
#include "platform/session_limits.h"

namespace desktop {

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;

struct FrameClock {
  Uint64 last = SDL_GetPerformanceCounter();
  float fps = 0;

  // The rate is a running average that takes 5% from each new frame: at 60 fps, a 0.02 s frame
  // gives 57 + 2.5 = 59.5. The first measured frame sets it outright.
  float tick() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    if (dt > 0) fps = fps == 0 ? 1 / dt : fps * 0.95f + 0.05f / dt;
    return dt;
  }
};

// Sleeps off the rest of the frame's budget, cut to whole milliseconds: with a cap of 60 and 10 ms
// spent, 6.67 ms remain and the delay is 6. A cap of zero or less means no limit.
void waitForCap(int cap, Uint64 frameStart) {
  if (cap <= 0) return;
  const double spent =
      double(SDL_GetPerformanceCounter() - frameStart) / double(SDL_GetPerformanceFrequency());
  const double budget = 1.0 / cap;
  if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
}

std::string counterText(const render::RenderStats& s, float fps) {
  char line[160];
  std::snprintf(line, sizeof line, "draw calls %d  instances %d\nlabels %d  fps %.0f", s.drawCalls,
                s.instances, s.labels, fps);
  return line;
}

bool saveScreenshot(const std::string& file, const render::ViewRect& view, const render::RenderStats& stats,
                    const eng::World& world, render::TextLayoutCache& text) {
  std::string error;
  const render::RgbImage image = render::readView(view);
  if (!render::writePng(file, image, error)) {
    std::fprintf(stderr, "farmcrowd: %s\n", error.c_str());
    return false;
  }
  // Beside the picture, what it shows item by item, for layout checks.
  std::ofstream items(file + ".json");
  items << render::drawItemsJson(render::listDrawItems(world, text)) << '\n';
  // A stream that failed to open tests false here too.
  if (!items) {
    std::fprintf(stderr, "farmcrowd: can't write %s.json\n", file.c_str());
    return false;
  }
  std::printf("render stats: %s\n", stats.describe().c_str());
  std::printf("screenshot: %s (%dx%d)\n", file.c_str(), image.width, image.height);
  return true;
}

}  // namespace

int runWindow(eng::World& world, const eng::Host&, const WindowOptions& o, eng::InputScript* script) {
  Window window;
  std::string error;
  if (!window.open("Farm Crowd", o.width, o.height, o.fullscreen, error)) {
    std::fprintf(stderr,
                 "farmcrowd: can't open a window (%s); run with --headless to play without a display\n",
                 error.c_str());
    return 1;
  }
  render::GlRenderer renderer;
  if (!renderer.init(error)) {
    std::fprintf(stderr, "farmcrowd: can't start the renderer: %s\n", error.c_str());
    return 1;
  }
  // Declared before the device, so the device is destroyed first and its callback never outlives
  // the mixer.
  eng::AudioMixer mixer;
  AudioDevice sound;
  sound.open(world, mixer);  // without a sound device the game plays silent
  // The game view is the whole window, whatever its shape: the interface follows the screen.
  eng::Vec2 game = window.size();
  world.screenSize = game;
  const bool shot = !o.screenshotFile.empty();
  const bool timed = !o.frameTimesFile.empty();
  std::optional<eng::FrameTimes> times;
  if (timed) times.emplace();
  // Zero or less means no frame limit, but a screenshot run needs a last frame to take its picture
  // on.
  const long frames = shot && o.frames <= 0 ? kScreenshotFrames : o.frames;
  render::RenderStats stats;
  bool counter = false;
  FrameClock clock;
  render::ViewRect view;
  world.onDraw = [&] {
    if (times) times->startDraw();
    view = window.drawView(game);
    renderer.clearAll(window.framebufferSize());
    stats = renderer.draw(world, view);
    // The counter shows the stats that the draw call just above returned, so the order matters.
    renderer.drawScreen(world, view, counter ? counterText(stats, clock.fps) : "");
    if (times) times->endDraw();
  };

  InputPump pump;
  int exitCode = 0;
  for (long frame = 0; frames <= 0 || frame < frames; ++frame) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    game = window.size();
    world.screenSize = game;
    bool quit = false;
    const PointerMapping mapping = window.pointerMapping(game);
    for (SDL_Event e; SDL_PollEvent(&e);) {
      const HostAction a = pump.handle(e, world.input, mapping);
      quit |= a == HostAction::Quit;
      if (a == HostAction::ToggleFullscreen) window.toggleFullscreen();
      if (a == HostAction::ToggleCounter) counter = !counter;
    }
    if (quit) break;
    const float real = clock.tick();
    // A fixed step keeps these runs independent of the machine's speed; otherwise a long stall is
    // cut to the longest allowed frame.
    const float dt = shot || timed ? kFixedFrame : std::clamp(real, 0.0f, eng::session::kLongestFrame);
    // The script is given the time this frame will reach, and acts before the recorder so that its
    // input is recorded as well.
    if (script) script->apply(world, world.time.unscaledTime + dt);
    if (o.recorder) o.recorder->record(world.input, dt);
    if (times) times->startFrame();
    world.frame(dt);
    if (times) times->endFrame();
    if (o.afterFrame) o.afterFrame();
    mixer.update();
    // Read before the swap, after which the back buffer's contents are undefined.
    if (shot && frame + 1 == frames) {
      if (!saveScreenshot(o.screenshotFile, view, stats, world, renderer.text)) exitCode = 1;
      break;
    }
    window.swap();
    if (o.seconds > 0 && world.time.unscaledTime >= o.seconds) break;
    if (!shot && !timed) waitForCap(o.frameCap, frameStart);
  }
  // The hook holds references to locals of this function, so it must not outlast them.
  world.onDraw = nullptr;
  if (times && !times->write(o.frameTimesFile)) {
    std::fprintf(stderr, "farmcrowd: can't write the frame times to %s\n", o.frameTimesFile.c_str());
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace desktop
