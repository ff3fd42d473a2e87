#pragma once
// A scripted run the page asks for: what the desktop's --seed, --scene, --input, --frames and
// --frame-times do, set by the page's own script before farmcrowd.js loads, e.g. by a browser
// test or a benchmark:
//   window.farmcrowdRun = {seed: 7, scene: 'game', input: '0.2 tap Hero\n...', frames: 900,
//                          frameTimes: true};
// Every field may be left out; without the object the page plays as usual.
#include <optional>
#include <string>

namespace web {

struct PageRun {
  std::optional<unsigned long> seed;
  std::string scene;  // empty: the game's first scene
  std::string input;  // the text of an input script (platform/input_script.h); empty: none
  long frames = 0;    // stop after this many frames; 0 plays on
  // Step a fixed 1/60 s a frame and, after the last frame, write each frame's main-thread time
  // to the console (platform/frame_times.h).
  bool frameTimes = false;
};

// nullopt with what is wrong when a field is not of its kind, checked like the command line's.
std::optional<PageRun> readPageRun(std::string& error);

}  // namespace web
