// The farmcrowd executable's command line: store dumps and clear errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game_binary.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

using RunResult = gametest::GameRun;

RunResult run(const std::string& args) { return gametest::runGame(args); }

TEST(AppCli, DumpStorePrintsEveryKeyWithKindAndValue) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // data.
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-" + std::to_string(getpid()));
  fs::remove_all(dir);
  {
    // The inner block ends the store's life before the game process is started on the same
    // directory.
    eng::SettingsStore s(dir / "settings.sqlite");
    s.setInt("gold", 3950);
    s.setString("Nickname", "君");
  }
  const RunResult r = run("--data-dir " + dir.string() + " --dump-store");
  EXPECT_EQ(r.status, 0);
  // The newline in the searched text pins the end of the value: a line "gold int 39501" would not
  // match.
  EXPECT_NE(r.out.find("gold int 3950\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Nickname string 君\n"), std::string::npos) << r.out;
  fs::remove_all(dir);
}

TEST(AppCli, BadArgumentsSayWhatIsWrong) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-bad-" + std::to_string(getpid()));
  for (const char* args :
       {"--bogus", "--window 12", "--headless --scene no_such_scene", "--sdk on", "--lang xx"}) {
    const RunResult r = run(std::string(args) + " --data-dir " + dir.string());
    // Any failing status will do here; the number cases further down ask for exactly 2.
    EXPECT_NE(r.status, 0) << args;
    EXPECT_NE(r.out.find("farmcrowd:"), std::string::npos) << args << ": " << r.out;
  }
  fs::remove_all(dir);
}

TEST(AppCli, LangTakesTheSevenLanguagesOfTheTexts) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-lang-" + std::to_string(getpid()));
  for (const char* code : {"zh", "en", "ru", "ar", "fr", "vi", "pt"}) {
    // Two frames of the menu are enough, since a refused code already shows in the exit status.
    const RunResult r =
        run(std::string("--headless --scene menu --frames 2 --lang ") + code + " --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << code << ": " << r.out;
  }
  // Near misses: "EN" shows that case counts, "ru_RU" that a locale is not cut down to its
  // language, and "" that an empty value does not fall back to a default.
  for (const char* code : {"de", "EN", "ru_RU", ""}) {
    // The quotes keep the empty code as an argument of its own; without them --data-dir would
    // directly follow --lang.
    const RunResult r = run(std::string("--headless --lang '") + code + "' --data-dir " + dir.string());
    EXPECT_NE(r.status, 0) << code;
    EXPECT_NE(r.out.find("zh, en, ru, ar, fr, vi or pt"), std::string::npos) << code << ": " << r.out;
  }
  fs::remove_all(dir);
}

TEST(AppCli, NumbersMustBeWholeFiniteAndInRange) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-numbers-" + std::to_string(getpid()));
  // Each value fails in its own way: "nan" and "inf" are readable as floating point but not
  // finite, "5s" and "10x10x" go on after a good beginning, and 99999999999999999999 is more than
  // 64 bits hold.
  struct Case {
    const char* option;
    const char* value;
  } bad[] = {{"--seconds", "abc"},
             {"--seconds", "1e30"},
             {"--seconds", "nan"},
             {"--seconds", "inf"},
             {"--seconds", "-1"},
             {"--seconds", "5s"},
             {"--seconds", ""},
             {"--frames", "-3"},
             {"--frames", "1e9"},
             {"--frames", "2.5"},
             {"--frames", "99999999999999999999"},
             {"--seed", "abc"},
             {"--seed", "-1"},
             {"--seed", "7x"},
             {"--window", "12x"},
             {"--window", "0x10"},
             {"--window", "10x10x"}};
  for (const Case& c : bad) {
    const std::string args =
        std::string("--headless ") + c.option + " '" + c.value + "' --data-dir " + dir.string();
    const RunResult r = run(args);
    // Status 2 marks a bad command line; the trace and input script tests below expect 1 for a
    // file that fails.
    EXPECT_EQ(r.status, 2) << args << ": " << r.out;
    EXPECT_NE(r.out.find(std::string("farmcrowd: ") + c.option), std::string::npos) << args << ": " << r.out;
    // The message has to quote the value as it was given, so an empty one shows up as ''.
    EXPECT_NE(r.out.find(std::string("'") + c.value + "'"), std::string::npos) << args << ": " << r.out;
  }
  // The counterpart with good values: it shows that the refusals above come from the values and
  // not from the options themselves.
  const RunResult ok = run("--headless --scene menu --frames 3 --seed 12 --data-dir " + dir.string());
  EXPECT_EQ(ok.status, 0) << ok.out;
  EXPECT_NE(ok.out.find(", 3 frames"), std::string::npos) << ok.out;
  fs::remove_all(dir);
}

TEST(AppCli, ATraceThatCantBeWrittenIsSaidOnceAndFailsTheRun) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-trace-" + std::to_string(getpid()));
  // /dev/full can be opened but refuses written data as a full disk would, so the failure comes
  // from writing and not from opening. Thirty frames give it the chance to be reported repeatedly.
  const RunResult r = run("--headless --scene menu --frames 30 --trace /dev/full --data-dir " + dir.string());
  EXPECT_EQ(r.status, 1) << r.out;
  const std::string said = "farmcrowd: writing the trace file /dev/full failed";
  const size_t at = r.out.find(said);
  EXPECT_NE(at, std::string::npos) << r.out;
  // The search goes on one character after the first hit, so a second copy of the message would be
  // found.
  EXPECT_EQ(r.out.find(said, at + 1), std::string::npos) << "said once: " << r.out;
  fs::remove_all(dir);
}

TEST(AppCli, AnInputScriptMustBeARegularFileOfAtMost16Megabytes) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-input-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path big = dir / "big.txt";
  // 16 << 20 is 16777216 bytes, and the one added makes the file just too big. The temporary
  // stream closes at the end of the statement, so the file is complete before the game reads it.
  std::ofstream(big) << std::string((16u << 20) + 1, '#');
  // A directory, a device that never reaches an end, and a regular file one byte over the limit.
  for (const std::string& input : {dir.string(), std::string("/dev/zero"), big.string()}) {
    const RunResult r =
        run("--headless --frames 1 --input " + input + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 1) << input << ": " << r.out;
    EXPECT_NE(r.out.find("farmcrowd: input script " + input), std::string::npos) << r.out;
  }
  fs::remove_all(dir);
}

}  // namespace
