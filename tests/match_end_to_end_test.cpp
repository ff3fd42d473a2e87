// A whole match played by the game binary, headless, from a timed input script: the first tap,
// the half-time tap, the bonus-crowd offer, the extra-time offer and the end panel; then the
// saved store is checked with --dump-store. Once with the SDK layer off (videos pay at once)
// and once with the simulated Android host (videos play for their length first).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game_binary.h"
#include "platform/settings_store.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::string place;
  int crowd = 0, score = 0, coins = 0;
};

class MatchEndToEnd : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    // Several checkouts may run these tests at once: the folder carries the process id.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = fs::temp_directory_path() / ("farmcrowd-e2e-" + test + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A starting crowd of 43 (the highest starting-crowd level the game can reach and the
    // bonus crowd), larger than any bot's, so the player sees the whole clock.
    eng::SettingsStore store(dir / "settings.sqlite");
    store.setInt("firstStart", 1);  // the menu the match returns to keeps this store as it is
    store.setInt("skill2", 22);
    store.setInt("crowdBonus", 20);
    store.setInt("gold", 100);
    store.setInt("maxPet", 5);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string run(const std::string& args) {
    const gametest::GameRun r = gametest::runGame("--data-dir " + dir.string() + " " + args);
    EXPECT_EQ(r.status, 0) << r.out;
    return r.out;
  }
  std::string script(const std::string& text) {
    const fs::path file = dir / "input.txt";
    std::ofstream(file) << text;
    return file.string();
  }
  std::map<std::string, int> store() {
    std::map<std::string, int> values;
    const std::string dump = run("--dump-store");
    const std::regex line(R"((\w+) int (-?\d+))");
    for (std::sregex_iterator it(dump.begin(), dump.end(), line), end; it != end; ++it)
      values[(*it)[1]] = std::stoi((*it)[2]);
    return values;
  }
  // Real seconds since the start at which the match wrote "gold", in order (the menu it
  // returns to writes the coins again: the trace is read up to the menu).
  std::vector<float> goldWrites() {
    std::vector<float> times;
    std::ifstream in(dir / "trace.jsonl");
    const std::regex gold(R"re("kind":"store","time":([0-9.]+),"what":"gold")re");
    std::smatch m;
    for (std::string line; std::getline(in, line) && line.find(R"("what":"menu")") == std::string::npos;)
      if (std::regex_search(line, m, gold)) times.push_back(std::stof(m[1]));
    return times;
  }
  std::string trace() { return " --trace " + (dir / "trace.jsonl").string(); }
  static Outcome outcome(const std::string& out) {
    std::smatch m;
    Outcome o;
    if (!std::regex_search(
            out, m, std::regex(R"(match over: place (\S+), crowd (\d+), score (-?\d+), coins (-?\d+))")))
      return o;
    o.place = m[1];
    o.crowd = std::stoi(m[2]);
    o.score = std::stoi(m[3]);
    o.coins = std::stoi(m[4]);
    return o;
  }
};

// Steering round a small square, two seconds a side, so the leader stays near where it started,
// away from the farmers' corners. The clock's 120 seconds are two halves of 60; extra time is 60.
std::string steering(float until) {
  const char* sides[] = {"1 0", "0 1", "-1 0", "0 -1"};
  std::string lines = "0 tap 270 600\n";  // the first tap starts the leader and the clock
  int side = 0;
  for (float t = 0.5f; t < until; t += 2)
    lines += std::to_string(t) + " joystick " + sides[side++ % 4] + "\n";
  return lines;
}

// With the SDK off: the bonus declined, extra time taken, back to the menu with the plain coins.
TEST_F(MatchEndToEnd, SdkOffDeclinesTheBonusTakesExtraTimeAndLeaves) {
  const std::string out =
      // A seed on which the player's leader lasts the whole match.
      run("--headless --scene game --seed 4 --sdk off --seconds 187" + trace() + " --input " +
          script(steering(187) + "61 tap 270 600\n"  // the break's tap opens the bonus offer
                                 "62 tap b_nocrowd\n"
                                 "123 tap b_getit\n"  // the video counts as watched at once
                                 "185 tap b_toMainMenu\n"));
  const Outcome o = outcome(out);
  ASSERT_FALSE(o.place.empty()) << out;
  EXPECT_NE(o.place, "出局") << out;  // the player's leader lasted to the end
  // Paid once, when extra time ran out: 60 seconds after the extra-time video at 123.
  const std::vector<float> paidAt = goldWrites();
  ASSERT_EQ(paidAt.size(), 1u) << out;
  EXPECT_NEAR(paidAt[0], 123 + 60, 0.1f);
  const int paid = int(float(o.score) * 0.25f);
  EXPECT_EQ(o.coins, paid) << out;
  EXPECT_NE(out.find("headless run: scene menu"), std::string::npos) << out;
  const auto values = store();
  EXPECT_EQ(values.at("gold"), 100 + paid);
  EXPECT_EQ(values.at("maxPet"), std::max(5, o.crowd));
  EXPECT_EQ(values.at("numLvlPlayer"), 1);
  EXPECT_EQ(values.at("firstGame"), 1);
}

// With the simulated Android host: each break and the end show an interstitial and a big native
// ad that the player closes (their close controls sit at the top right of the screen and of the
// native panel); the bonus crowd and the doubled reward wait for their five-second videos. The
// break ends only through the bonus video here, so a second half that runs proves it paid.
TEST_F(MatchEndToEnd, AndroidHostBonusCrowdAndTripledCoinsAfterTheirVideos) {
  const std::string closeInterstitial = " tap 473 910\n", closeNative = " tap 446 430\n";
  const std::string out =
      run("--headless --scene game --seed 6 --sdk sim --seconds 139" + trace() + " --input " +
          script(steering(139) + "61" + closeInterstitial + "61.5" + closeNative +
                 "62 tap 270 600\n"
                 "62.5 tap b_crowd\n"  // pays 5.3 s later: the second half runs to ~128
                 "128.8" +
                 closeInterstitial +
                 "129.3 tap b_nothx\n"
                 "130.3" +
                 closeInterstitial + "130.8" + closeNative + "131.3 tap b_receivex2\n"));
  const Outcome o = outcome(out);
  ASSERT_FALSE(o.place.empty()) << out;
  EXPECT_NE(o.place, "出局") << out;
  // Paid when the offer was declined, and twice more when the doubling video had played.
  const std::vector<float> paidAt = goldWrites();
  ASSERT_EQ(paidAt.size(), 2u) << out;
  EXPECT_NEAR(paidAt[0], 129.3f, 0.2f);
  EXPECT_NEAR(paidAt[1], 131.3f + 5.3f, 0.3f);
  const int paid = int(float(o.score) * 0.25f);
  EXPECT_EQ(o.coins, paid) << out;
  EXPECT_NE(out.find("headless run: scene menu"), std::string::npos) << out;
  const auto values = store();
  EXPECT_EQ(values.at("gold"), 100 + 3 * paid);
  EXPECT_EQ(values.at("maxPet"), std::max(5, o.crowd));
  EXPECT_EQ(values.at("numLvlPlayer"), 1);
  EXPECT_EQ(values.at("firstGame"), 1);
}

}  // namespace
