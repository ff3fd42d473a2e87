#include "app/options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/parse_number.h"
#include "platform/locale_language.h"

namespace app {

namespace {

// A day of simulated time is far beyond any test or report.
constexpr int64_t kMaxSeed = INT64_MAX;
constexpr double kMaxSeconds = 86400;
constexpr int64_t kMaxFrames = 86400 * 60;
constexpr int64_t kMaxWindowSide = 16384;

// The languages the game has texts for.
constexpr const char* kLanguages = "zh, en, ru, ar, fr, vi, pt";

bool offeredLanguage(std::string_view code) {
  for (const eng::GameLanguage& l : eng::kGameLanguages)
    if (code == l.code) return true;
  return false;
}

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
      "  --lang CODE           language of the texts: zh, en, ru, ar, fr, vi or pt (default: the\n"
      "                        system's)\n"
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
  auto bad = [](std::string_view option, std::string_view wants,
                std::string_view text) -> std::optional<Options> {
    sayBadValue(option, wants, text);
    return std::nullopt;
  };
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
      const auto seed = parseInteger(v, 0, kMaxSeed);
      if (!seed) return bad(a, "a whole number from 0 to " + std::to_string(kMaxSeed), v);
      o.seed = static_cast<unsigned long>(*seed);
    } else if (a == "--seconds") {
      const auto seconds = parseNumber(v, 0, kMaxSeconds);
      if (!seconds) return bad(a, "a number of seconds from 0 to " + std::to_string(int64_t(kMaxSeconds)), v);
      o.seconds = static_cast<float>(*seconds);
    } else if (a == "--frames") {
      const auto frames = parseInteger(v, 0, kMaxFrames);
      if (!frames) return bad(a, "a whole number from 0 to " + std::to_string(kMaxFrames), v);
      o.frames = static_cast<long>(*frames);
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
      const std::string_view size = v;
      const size_t x = size.find('x');
      const auto width = parseInteger(size.substr(0, x), 1, kMaxWindowSide);
      const auto height =
          x == std::string_view::npos ? std::nullopt : parseInteger(size.substr(x + 1), 1, kMaxWindowSide);
      if (!width || !height)
        return bad(a, "WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxWindowSide), v);
      o.windowWidth = int(*width);
      o.windowHeight = int(*height);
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
