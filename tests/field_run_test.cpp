// A seeded headless match on the whole field: the same seed and input give the same match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

// Short enough for a sanitizer build; the full two minutes run by hand the same way.
constexpr const char* kSeconds = "15";

// Starts the walk and steers a loop past the farmers' corners, through the half-time break
// (declining the bonus crowd) and round again.
constexpr const char* kScript =
    "0.2 tap 270 480\n"
    "0.5 joystick 1 1\n"
    "9 joystick 0 -1\n"
    "22 joystick -1 0\n"
    "40 joystick 0 1\n"
    "55 joystick 1 -1\n"
    "61 tap 270 480\n"
    "62 tap b_nocrowd\n"
    "63 joystick 1 0\n"
    "75 joystick 0 -1\n"
    "90 joystick -1 1\n"
    "105 joystick 1 0\n";

std::string runMatch(const fs::path& dir, const std::string& seed) {
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "input.txt") << kScript;
  {
    // A player with a few upgrades, so the crowd holds its own for a while.
    eng::SettingsStore store(dir / "data" / "settings.sqlite");
    store.setInt("skill2", 20);
    store.setString("Nickname", "君");
  }
  const std::string cmd = std::string(FARMCROWD_BINARY) + " --headless --scene game --sdk off --seed " +
                          seed + " --seconds " + kSeconds + " --input " + (dir / "input.txt").string() +
                          " --data-dir " + (dir / "data").string() + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  EXPECT_EQ(WEXITSTATUS(pclose(p)), 0) << out;
  return out;
}

std::vector<std::string> leaderLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("leader ", 0) == 0) lines.push_back(line);
  return lines;
}

TEST(FieldRun, SameSeedSameMatchAndEveryLeaderReported) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-field-run-" + std::to_string(getpid()));
  const std::string first = runMatch(dir / "a", "3");
  const std::string second = runMatch(dir / "b", "3");
  fs::remove_all(dir);
  const std::vector<std::string> leaders = leaderLines(first);
  ASSERT_EQ(leaders.size(), 10u) << first;
  EXPECT_TRUE(leaders.front() == "leader Hero out" || leaders.front().rfind(" 君") != std::string::npos)
      << leaders.front();
  EXPECT_EQ(leaderLines(second), leaders) << "a seeded run repeats exactly";
}

}  // namespace
