// The whole loop through the real game binary, headless, from a fresh data folder: start-up
// scene, opening screen, menu (buy an upgrade), the starting-crowd video through the desktop
// Android host, the match played out, the end panel, and the menu again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game_binary.h"

namespace fs = std::filesystem;

namespace {

std::string run(const std::string& args) { return gametest::runGame(args).out; }

std::map<std::string, std::string> dumpStore(const fs::path& dir) {
  std::map<std::string, std::string> keys;
  std::istringstream in(run("--data-dir " + dir.string() + " --dump-store"));
  std::string key, kind, value;
  while (in >> key >> kind >> value) keys[key] = value;
  return keys;
}

// The script: times are seconds since the start. The menu appears after the start-up scene
// (half a second) and the opening screen (2.5 s on a fresh installation).
std::string loopScript() {
  std::ostringstream s;
  s << "0 hostset intersReady 0\n"  // no interstitial fill: nothing to close by hand
    << "0 hostset bigNativeReady 0\n"
    << "0 hostset videoSeconds 2\n"
    << "4 tap b_upgrademode\n"
    << "5 tap b_speed\n"
    << "6 tap b_playmode\n"
    << "7 tap b_play\n"
    << "8 tap b_crowd\n"    // the video plays 2 s; its reward loads the match
    << "12 tap 270 300\n";  // the first tap sets the player's leader walking
  // Steer about, tap through the half-time break and refuse the offers until the end panel
  // takes the player back to the menu. Taps on absent objects are ignored.
  for (int t = 15; t < 150; t += 3) {
    s << t << " joystick " << (t % 2 ? 0.6 : -0.5) << " " << (t % 4 < 2 ? 1 : -0.8) << "\n";
    s << t << ".3 tap 270 700\n";
    s << t << ".8 tap b_nocrowd\n" << t + 1 << ".3 tap b_nothx\n" << t + 1 << ".8 tap b_toMainMenu\n";
  }
  return s.str();
}

TEST(GameLoop, FreshInstallationThroughMenuMatchAndBackToTheMenu) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-loop-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "loop.txt") << loopScript();
  const std::string out =
      run("--headless --seed 7 --sdk sim --seconds 150 --input " + (dir / "loop.txt").string() +
          " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string());
  EXPECT_NE(out.find("headless run: scene menu"), std::string::npos) << out;

  std::ifstream trace(dir / "trace.jsonl");
  std::string line, scenes;
  int loopedMusic = 0, effects = 0;
  while (std::getline(trace, line)) {
    if (line.find("\"kind\":\"sound\"") != std::string::npos) {
      const bool music = line.find("\"what\":\"Music\"") != std::string::npos;
      loopedMusic += music && line.find("\"detail\":\"loop\"") != std::string::npos;
      effects += !music && line.find("\"detail\"") == std::string::npos;
    }
    if (line.find("\"kind\":\"scene\"") != std::string::npos) {
      const size_t at = line.find("\"what\":\"") + 8;
      scenes += line.substr(at, line.find('"', at) - at) + " ";
    }
  }
  EXPECT_EQ(scenes, "startup main menu game menu ");
  EXPECT_GE(loopedMusic, 3) << "the menu's, the match's and the menu's again, each looped";
  EXPECT_GT(effects, 0) << "clicks and effects are one-shots";

  auto store = dumpStore(dir / "data");
  EXPECT_EQ(store["firstStart"], "1");
  EXPECT_EQ(store["Nickname"], "君");
  EXPECT_EQ(store["skill1"], "2") << "the speed upgrade was bought";
  EXPECT_EQ(store["crowdBonus"], "20") << "the match began with the video's bonus";
  EXPECT_EQ(store["weeklyStart"], "1");
  EXPECT_EQ(store["firstGame"], "1");
  EXPECT_EQ(store["numLvlPlayer"], "1");
  // The seeded run repeats exactly: the crowd of 22 lasts the match, ends below the first six
  // (a dash) with 24 and 200 points, and is paid a quarter of them.
  EXPECT_NE(out.find("match over: place -, crowd 24, score 200, coins 50"), std::string::npos) << out;
  EXPECT_EQ(store["maxPet"], "24") << "the final crowd is the first record";
  EXPECT_EQ(store["gold"], std::to_string(3950 - 1200 + 50)) << "start, the upgrade, a quarter of the score";
  fs::remove_all(dir);
}

}  // namespace
