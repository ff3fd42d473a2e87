#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

// The languages the game has texts for and the renderer draws (no right-to-left shaping).
constexpr const char* kLanguages = "zh, en";

bool offeredLanguage(std::string_view code) { return code == "zh" || code == "en"; }

}  // namespace

void printUsage() {
  std::fputs(
      "usage: farmcrowd [options]\n"
      "  --headless            run without a window\n"
      "  --scene NAME          scene to start in\n"
      "  --seed N              seed of the random numbers (runs repeat exactly)\n"
      "  --seconds S           stop after S seconds of real (simulated) time\n"
      "  --frames N            stop after N frames\n"
      "  --input FILE          timed input script\n"
      "  --trace FILE          write scene loads, messages, store writes and log lines as JSON lines\n"
      "  --data-dir DIR        folder of the settings store\n"
      "  --dump-store          print every key of the store and exit\n"
      "  --sdk off|sim         SDK layer off (default: rewarded videos succeed at once) or run\n"
      "                        against the simulated Android host\n"
      "  --lang CODE           language of the texts: zh or en (default: the system's)\n"
      "  --screenshot FILE     render and write a PNG after the last frame\n"
      "  --window WxH          window size (default 540x960)\n"
      "  --fullscreen          start in fullscreen\n"
      "  --record FILE         write the session as played (seed, store, input, time steps)\n"
      "  --replay FILE         play a recorded session again headless, exactly\n",
      stderr);
}

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  exitCode = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) return nullptr;
      return argv[++i];
    };
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dump-store") {
      o.dumpStore = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      printUsage();
      exitCode = 0;
      return std::nullopt;
    } else if (!(v = value())) {
      std::fprintf(stderr, "farmcrowd: unknown option or missing value: %s\n", argv[i]);
      printUsage();
      return std::nullopt;
    } else if (a == "--scene") {
      o.scene = v;
    } else if (a == "--seed") {
      o.seed = std::strtoul(v, nullptr, 10);
    } else if (a == "--seconds") {
      o.seconds = std::strtof(v, nullptr);
    } else if (a == "--frames") {
      o.frames = std::strtol(v, nullptr, 10);
    } else if (a == "--input") {
      o.inputFile = v;
    } else if (a == "--trace") {
      o.traceFile = v;
    } else if (a == "--data-dir") {
      o.dataDir = v;
    } else if (a == "--record") {
      o.recordFile = v;
    } else if (a == "--replay") {
      o.replayFile = v;
    } else if (a == "--screenshot") {
      o.screenshotFile = v;
    } else if (a == "--sdk") {
      if (std::string_view(v) != "off" && std::string_view(v) != "sim") {
        std::fprintf(stderr, "farmcrowd: --sdk wants off or sim, got %s\n", v);
        return std::nullopt;
      }
      o.sdkOff = std::string_view(v) == "off";
    } else if (a == "--lang") {
      if (!offeredLanguage(v)) {
        std::fprintf(stderr, "farmcrowd: --lang wants one of %s, got %s\n", kLanguages, v);
        return std::nullopt;
      }
      o.language = v;
    } else if (a == "--window") {
      if (std::sscanf(v, "%dx%d", &o.windowWidth, &o.windowHeight) != 2 || o.windowWidth <= 0 ||
          o.windowHeight <= 0) {
        std::fprintf(stderr, "farmcrowd: --window wants WIDTHxHEIGHT, got %s\n", v);
        return std::nullopt;
      }
    } else {
      std::fprintf(stderr, "farmcrowd: unknown option: %s\n", argv[i - 1]);
      printUsage();
      return std::nullopt;
    }
  }
  exitCode = 0;
  return o;
}

}  // namespace app
