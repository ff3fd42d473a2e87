// Recorded sessions: a session recorded with --record plays again with --replay, headless and
// exactly: the same trace and the same match report, from the recorded store, not the player's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_binary.h"
#include "platform/input_recording.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

std::string run(const std::string& args) {
  const gametest::GameRun r = gametest::runGame(args);
  EXPECT_EQ(r.status, 0) << r.out;
  return r.out;
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string reportLine(const std::string& out) {
  const size_t at = out.find("match over:");
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

TEST(Replay, RecordedSessionPlaysAgainExactly) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-replay-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  {
    eng::SettingsStore store(dir / "data" / "settings.sqlite");
    store.setInt("skill2", 4);
    store.setString("Nickname", "小 明");
  }
  std::ofstream(dir / "input.txt") << "0.3 tap 270 480\n0.5 joystick 1 0\n3 joystick 0 -1\n6 key back\n";
  const std::string recorded =
      run("--headless --scene game --sdk off --seed 21 --seconds 40 --input " + (dir / "input.txt").string() +
          " --data-dir " + (dir / "data").string() + " --record " + (dir / "s.session").string() +
          " --trace " + (dir / "played.jsonl").string());
  // The player's store changes after the recording; the replay keeps to the recorded one.
  eng::SettingsStore(dir / "data" / "settings.sqlite").setInt("skill2", 90);
  const std::string replayed =
      run("--replay " + (dir / "s.session").string() + " --trace " + (dir / "replayed.jsonl").string());
  EXPECT_FALSE(reportLine(recorded).empty()) << recorded;
  EXPECT_EQ(reportLine(replayed), reportLine(recorded)) << replayed;
  EXPECT_EQ(slurp(dir / "replayed.jsonl"), slurp(dir / "played.jsonl"));
  // The scene it ends in follows the play (back on the end panel goes to the menu): the traces
  // above show both runs took the same way.
  EXPECT_NE(replayed.find(", 2400 frames, 40.00 s"), std::string::npos) << replayed;
  fs::remove_all(dir);
}

TEST(Replay, BrokenSessionFilesAreRefused) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-replay-bad-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string error;
  const std::pair<const char*, const char*> cases[] = {
      {"not a session\n", "is not a recorded session"},
      {"farmcrowd-session 1\nseed 3\n0 step 0x1p-6\n", "ends before its last frame"},
      {"farmcrowd-session 1\nseed 3\n0 jump 1\nend 1\n", ":3: not a line of a recorded session"},
  };
  for (const auto& [text, message] : cases) {
    std::ofstream(dir / "s.session") << text;
    EXPECT_FALSE(eng::InputReplay::load((dir / "s.session").string(), error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
  fs::remove_all(dir);
}

}  // namespace
