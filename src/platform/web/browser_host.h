#pragma once
// The web host loop: the game in the page's canvas through WebGL 2, one world frame per
// animation frame of the browser, sound through Web Audio. The canvas is drawn at the device's
// pixel ratio up to a cap; while frames come slower than 30 a second the 3D scene is drawn at
// fewer pixels, the interface never. A hidden page
// runs no frames and is silent; shown again, it goes on where it stopped.
#include <functional>

#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/world.h"

namespace web {

struct BrowserOptions {
  float maxPixelRatio = 3;
  // A line for the console once a second of play and at each change of visibility.
  std::function<void()> report;
  // A scripted run (web/page_run.h): its input, fed before each frame; the frames to play (0:
  // for as long as the page); and whether to step a fixed 1/60 s a frame, keep the scene's
  // pixels as they are, and write each frame's main-thread time to the console at the end.
  eng::InputScript* script = nullptr;
  long frames = 0;
  bool frameTimes = false;
};

// Starts the loop and returns; the loop runs for as long as the page. host: the web's parts
// (platform/host.h), already handed to the world by the start-up; the loop draws with its
// glyph rasteriser.
bool runBrowser(eng::World& world, const eng::Host& host, BrowserOptions options);

}  // namespace web
