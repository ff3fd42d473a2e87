/*
 * Turns the command line into an Options value, or into an exit status when the run should stop
 * there. The parser writes plain options straight into the result as it reads them. Numbers pass
 * through callbacks that convert the checked text, while the SDK word and the window size are
 * turned into fields after the parse. The exit status is set on both paths, so a caller can rely
 * on it whether or not a result comes back.
 */
#include "app/options.h"

#include "app/command_line.h"
#include "platform/locale_language.h"
#include "platform/session_limits.h"

namespace app {

namespace {

// The languages the game has texts for.
const eng::Words kLanguages = [] {
  // Copied from the game's language table at start-up, so --lang accepts the codes listed there
  // and a new language needs no change here.
  eng::Words codes;
  for (const eng::GameLanguage& l : eng::kGameLanguages) codes.emplace_back(l.code);
  return codes;
}();

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  namespace limit = eng::session;
  Options o;
  // These two stay text until the parse has succeeded. The "off" here has to agree with the
  // default of sdkOff, which is overwritten from it in any case.
  std::string sdk = "off", window;
  CLI::App cli("Farm Crowd: the desktop and headless game.", "farmcrowd");
  cli.get_formatter()->column_width(24);
  cli.add_flag("--headless", o.headless, "run without a window");
  cli.add_option("--scene", o.scene, "scene to start in (default: the game's first scene)")
      ->type_name("NAME");
  // The check runs before the callback, which is why the callback dereferences the parsed value
  // without a test. Without the option the callback isn't called and the seed stays empty, so a
  // seed of 0 differs from none.
  cli.add_option_function<std::string>(
         "--seed", [&](const std::string& v) { o.seed = (unsigned long)*limit::kSeed.parse(v); },
         "seed of the random numbers (runs repeat exactly)")
      ->type_name("N")
      ->check(whole(limit::kSeed));
  cli.add_option_function<std::string>(
         "--seconds", [&](const std::string& v) { o.seconds = float(*limit::kSeconds.parse(v)); },
         "stop after S seconds of real (simulated) time")
      ->type_name("S")
      ->check(number(limit::kSeconds));
  cli.add_option_function<std::string>(
         "--frames", [&](const std::string& v) { o.frames = long(*limit::kFrames.parse(v)); },
         "stop after N frames")
      ->type_name("N")
      ->check(whole(limit::kFrames));
  cli.add_option("--input", o.inputFile, "timed input script")->type_name("FILE");
  cli.add_option("--trace", o.traceFile,
                 "write scene loads, messages, store writes and log lines as JSON lines")
      ->type_name("FILE");
  cli.add_option("--data-dir", o.dataDir, "folder of the settings store")->type_name("DIR");
  cli.add_flag("--dump-store", o.dumpStore, "print every key of the store and exit (changes no file)");
  cli.add_option("--sdk", sdk,
                 "SDK layer off (default: rewarded videos succeed at once) or run against the simulated "
                 "Android host")
      ->type_name("off|sim")
      ->check(oneOf(limit::kSdkWords));
  cli.add_option("--lang", o.language, "language of the texts (default: the system's)")
      ->type_name("CODE")
      ->check(oneOf(kLanguages));
  cli.add_option("--screenshot", o.screenshotFile, "render and write a PNG after the last frame")
      ->type_name("FILE");
  cli.add_option("--frame-times", o.frameTimesFile,
                 "step a fixed 1/60 s a frame, uncapped, and write each frame's main-thread time (ms) "
                 "as a JSON line")
      ->type_name("FILE");
  cli.add_option("--window", window, "window size (default 540x960)")
      ->type_name("WxH")
      ->check(size2d(limit::kScreenSide));
  cli.add_flag("--fullscreen", o.fullscreen, "start in fullscreen");
  cli.add_option("--record", o.recordFile, "write the session as played (seed, store, input, time steps)")
      ->type_name("FILE");
  cli.add_option("--replay", o.replayFile, "play a recorded session again headless, exactly")
      ->type_name("FILE");
  if (const auto stop = parseCommandLine(cli, "farmcrowd", argc, argv)) {
    exitCode = *stop;
    return std::nullopt;
  }
  o.sdkOff = sdk == "off";
  // When the text gives no size, the width and height keep their defaults of 540 and 960.
  if (const auto size = parseSize2d(window, limit::kScreenSide))
    std::tie(o.windowWidth, o.windowHeight) = *size;
  exitCode = 0;
  return o;
}

}  // namespace app
