// A seeded headless match on the whole field: the same seed and input give the same match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Short enough for a sanitizer build; the full two minutes run by hand the same way.
constexpr const char* kSeconds = "20";

// Starts the walk, then steers a wide loop across the field.
constexpr const char* kScript =
    "0.2 tap 270 480\n"
    "0.5 joystick 1 0\n"
    "4 joystick 0 1\n"
    "8 joystick -1 0\n"
    "14 joystick 0 -1\n"
    "18 joystick 1 1\n";

std::string runMatch(const fs::path& dir, const std::string& seed) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "input.txt") << kScript;
  const std::string cmd = std::string(FARMCROWD_BINARY) + " --headless --scene game --sdk off --seed " + seed +
                          " --seconds " + kSeconds + " --input " + (dir / "input.txt").string() + " --data-dir " +
                          (dir / "data").string() + " 2>/dev/null";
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
  const std::string first = runMatch(dir / "a", "11");
  const std::string second = runMatch(dir / "b", "11");
  fs::remove_all(dir);
  const std::vector<std::string> leaders = leaderLines(first);
  ASSERT_EQ(leaders.size(), 10u) << first;
  EXPECT_EQ(leaders.front().rfind("leader Hero ", 0), 0u);
  EXPECT_EQ(leaderLines(second), leaders) << "a seeded run repeats exactly";
}

}  // namespace
