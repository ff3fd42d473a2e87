#pragma once
// The windowed host: opens the window, feeds its events into the world's input, steps the
// world with real frame time and draws it, until the window closes or a frame budget is spent.
#include <functional>
#include <string>

#include "platform/host.h"
#include "platform/input_recording.h"
#include "platform/input_script.h"
#include "platform/world.h"

namespace desktop {

struct WindowOptions {
  int width = 540;  // the game view in pixels; also the window's first size
  int height = 960;
  bool fullscreen = false;
  long frames = 0;             // stop after this many frames; 0 runs until the window closes
  float seconds = 0;           // stop after this much real time; 0 never
  std::string screenshotFile;  // write the last frame here as PNG and print the render stats
  std::string frameTimesFile;  // write each frame's main-thread time here (platform/frame_times.h)
  int frameCap = 60;           // frames a second at most (on top of vsync); 0 uncapped
  eng::InputRecorder* recorder = nullptr;  // stamps every frame's input and time step
  std::function<void()> afterFrame;        // called after every frame
};

// Frames made for a screenshot when no frame count is given.
inline constexpr long kScreenshotFrames = 60;

// The process exit code: 0 after a normal end, 1 when there is no window or no renderer.
// With a screenshot the world steps a fixed 1/60 s a frame, so the picture repeats exactly; with
// frame times too, uncapped, so a timed run plays the same frames as on any other host, and the
// exit code is 1 when the times can't be written.
// host: the desktop's parts (platform/host.h), already handed to the world by the start-up; the
// loop draws with its glyph rasteriser.
int runWindow(eng::World& world, const eng::Host& host, const WindowOptions& options,
              eng::InputScript* script);

}  // namespace desktop
