#pragma once
// Command-line options of the game.
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool dumpStore = false;
  bool sdkOff = true;    // no ad network on a desktop; --sdk sim runs the simulated Android host
  std::string language;  // empty: the system language
  std::string scene;     // empty: the game's first scene
  std::optional<unsigned long> seed;
  std::optional<float> seconds;
  std::optional<long> frames;
  std::string inputFile;
  std::string traceFile;
  std::string dataDir;  // empty: the per-user data folder
  std::string screenshotFile;
  std::string frameTimesFile;  // each window frame's main-thread time, stepping a fixed 1/60 s
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  // Replays: the session written as played, and a session played again headless.
  std::string recordFile;
  std::string replayFile;
};

// nullopt after printing the problem (or the help) to standard error, with the exit status.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace app
