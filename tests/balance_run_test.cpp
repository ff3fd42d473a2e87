// Balancing runs through the game binary: the same matches.csv whatever the number of worker
// processes and however the run is sharded and merged; the summary files and the table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_binary.h"

namespace fs = std::filesystem;

namespace {

using RunResult = gametest::GameRun;

RunResult balance(const std::string& args) { return gametest::runGame("balance " + args); }

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class BalanceRun : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("farmcrowd-balance-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string out(const char* name) { return (dir / name).string(); }
};

// A short wait: the idle player's crowd of one meets the bots soon, so the matches stay short.
constexpr const char* kRun = "--matches 4 --seed 11 --player idle --wait 1 ";

TEST_F(BalanceRun, SameRowsForOneOrEightJobsAndForTwoShardsMerged) {
  const RunResult one = balance(std::string(kRun) + "--jobs 1 --out " + out("one"));
  ASSERT_EQ(one.status, 0) << one.out;
  ASSERT_EQ(balance(std::string(kRun) + "--jobs 8 --out " + out("eight")).status, 0);
  ASSERT_EQ(balance(std::string(kRun) + "--jobs 2 --shard 0/2 --out " + out("a")).status, 0);
  ASSERT_EQ(balance(std::string(kRun) + "--jobs 1 --shard 1/2 --out " + out("b")).status, 0);
  const RunResult merged = balance("merge " + out("a") + " " + out("b") + " --out " + out("merged"));
  ASSERT_EQ(merged.status, 0) << merged.out;

  const std::string rows = slurp(dir / "one" / "matches.csv");
  EXPECT_EQ(slurp(dir / "eight" / "matches.csv"), rows);
  EXPECT_EQ(slurp(dir / "merged" / "matches.csv"), rows);
  EXPECT_NE(slurp(dir / "a" / "matches.csv"), rows) << "a shard holds only its own matches";
  EXPECT_EQ(slurp(dir / "merged" / "summary.json"), slurp(dir / "one" / "summary.json"));

  std::istringstream lines(rows);
  std::string header, line;
  std::getline(lines, header);
  for (const char* column : {"player_place", "first_tap_s", "knocked_out_s", "knocked_out_by"})
    EXPECT_NE(header.find(column), std::string::npos) << column;
  int matches = 0;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.rfind(std::to_string(11 + matches) + ",idle,", 0), 0u)
        << "match i uses seed S + i: " << line;
    ++matches;
  }
  EXPECT_EQ(matches, 4);
  EXPECT_NE(one.out.find("balance: 4/4 matches"), std::string::npos) << "the progress line";
  EXPECT_NE(one.out.find("knocked out before half time"), std::string::npos) << "the table";
  EXPECT_NE(one.out.find("matches/s"), std::string::npos);
  EXPECT_NE(slurp(dir / "one" / "summary.svg").find("<svg"), std::string::npos);
  EXPECT_NE(slurp(dir / "one" / "summary.json").find("\"knocked_out_before_first_tap\": 0"),
            std::string::npos);
}

// The first tap after a long wait, seed 63 among them (a bigger bot once stood touching the
// waiting crowd and knocked it out 0.03 s after the tap): nobody is knocked out in the two safe
// seconds, and no frame of the board shows a bigger count below a smaller one.
TEST_F(BalanceRun, NoKnockOutAtTheTapAndTheBoardInOrder) {
  const RunResult r =
      balance("--matches 4 --seed 61 --player idle --wait 30 --skills 3,1,1,1 --jobs 4 --out " + out("fair"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("knocked out within 2 s of the first tap: 0,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("leaderboard frames out of order: 0\n"), std::string::npos) << r.out;
  std::istringstream lines(slurp(dir / "fair" / "matches.csv"));
  std::string line;
  std::getline(lines, line);
  for (int n = 0; std::getline(lines, line); ++n)
    EXPECT_EQ(line.rfind(std::to_string(61 + n) + ",idle,3/1/1/1,", 0), 0u) << "the skills played: " << line;
}

TEST_F(BalanceRun, BadArgumentsAreRefusedClearly) {
  for (const char* args : {"--matches 0 --out x", "--matches 3x --out x", "--shard 2/2 --out x",
                           "--player lazy --out x", "--matches 2", "merge --out x", "--skills 1,2,3 --out x",
                           "--skills 1,2,3,23 --out x", "--skills 1,,3,4 --out x"}) {
    const RunResult r = balance(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find("farmcrowd balance: "), std::string::npos) << args << "\n" << r.out;
  }
  const RunResult r = balance("merge " + out("missing") + " --out " + out("m"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("not a balancing run's file"), std::string::npos) << r.out;
}

}  // namespace
