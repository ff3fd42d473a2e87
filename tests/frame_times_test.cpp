// A timed window run (--frame-times) and the busy match the frame-time benchmark plays with it
// ("crowds N" in an input script), run from outside as the benchmark runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "game_binary.h"

namespace {

namespace fs = std::filesystem;

// A folder under the system's temporary directory, named by process id so that test processes
// running side by side don't share it. The constructor empties it first, so files left by an
// earlier process with the same id can't leak in.
struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("farmcrowd-frame-times-" + std::to_string(::getpid()));
  Scratch() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Scratch() { fs::remove_all(dir); }
  // Returns the path in single quotes, ready for a shell line. Without text nothing is created,
  // the path is only named. With text the temporary stream closes at the end of its statement, so
  // the content is written out before the game starts.
  std::string file(const std::string& name, const std::string& text = "") const {
    if (!text.empty()) std::ofstream(dir / name) << text;
    return "'" + (dir / name).string() + "'";
  }
};

// The game in a small window under a virtual display with software GL.
gametest::GameRun runInWindow(const std::string& args) {
  // With -a xvfb-run picks a free display number, and the 400x400 screen holds the whole 180x320
  // window. The shell splits args into words, so paths in it must come quoted from Scratch::file.
  return gametest::runShell(
      "LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 400x400x24' '" +
      std::string(FARMCROWD_BINARY) + "' --window 180x320 " + args);
}

bool haveDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

TEST(FrameTimes, OneLineAWindowFrameWithItsDrawInsideIt) {
  if (!haveDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const Scratch s;
  const gametest::GameRun run = runInWindow("--scene game --seed 7 --frames 12 --data-dir " + s.file("data") +
                                            " --frame-times " + s.file("times.jsonl"));
  ASSERT_EQ(run.status, 0) << run.out;
  std::ifstream in(s.dir / "times.jsonl");
  // The whole line must match: these keys in this order, without spaces. The captures are the
  // frame number, its time and its draw time.
  const std::regex line(R"(\{"kind":"frame","frame":(\d+),"ms":([0-9.]+),"drawMs":([0-9.]+)\})");
  int frames = 0;
  for (std::string text; std::getline(in, text); ++frames) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    EXPECT_EQ(std::stoi(m[1]), frames);
    EXPECT_GT(std::stod(m[3]), 0) << "every window frame draws: " << text;
    EXPECT_LE(std::stod(m[3]), std::stod(m[2])) << "the draw is part of its frame: " << text;
  }
  // An empty or absent file would skip the loop without a failure; this count catches that.
  EXPECT_EQ(frames, 12);
}

TEST(FrameTimes, TimesThatCantBeWrittenFailTheRun) {
  if (!haveDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const Scratch s;
  // Scratch doesn't create no-folder, so the times file has no directory to go in.
  const gametest::GameRun run = runInWindow("--scene game --frames 2 --data-dir " + s.file("data") +
                                            " --frame-times " + s.file("no-folder/times.jsonl"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("can't write the frame times"), std::string::npos) << run.out;
}

// The command runs once the match is on (the first tap); ten frames later every crowd has its size.
TEST(CrowdsCommand, EveryBotGetsTheCrowdAndThePlayersLeaderTwice) {
  const Scratch s;
  const gametest::GameRun run =
      gametest::runGame("--headless --scene game --seed 7 --frames 40 --data-dir " + s.file("data") +
                        " --input " + s.file("busy.txt", "0.2 tap Hero\n0.5 crowds 12\n"));
  ASSERT_EQ(run.status, 0) << run.out;
  // Twice 12 is 24; the space after the number keeps 240 from matching.
  EXPECT_NE(run.out.find("leader Hero 24 "), std::string::npos) << run.out;
  for (int i = 1; i <= 9; ++i)
    EXPECT_NE(run.out.find("leader " + std::to_string(i) + "Bot 12 "), std::string::npos) << i << "\n"
                                                                                          << run.out;
}

TEST(CrowdsCommand, ACrowdOutOfRangeStopsTheLoadNamingTheLine) {
  const Scratch s;
  for (const char* bad : {"0", "1001", "many", ""}) {
    const gametest::GameRun run =
        gametest::runGame("--headless --scene game --frames 1 --data-dir " + s.file("data") + " --input " +
                          s.file("bad.txt", std::string("# busy\n1 crowds ") + bad + "\n"));
    EXPECT_EQ(run.status, 1) << bad;
    EXPECT_NE(run.out.find("line 2"), std::string::npos) << bad << ": " << run.out;
  }
}

}  // namespace
