// Everything the game reads from outside held to what its command line allows, and the store's
// own files kept whole and in step: one row per bad input or fault, by reader.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "content/field_settings.h"
#include "game_binary.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/input_recording.h"
#include "platform/settings_store.h"
#include "progress/clamped_reads.h"
#include "progress/progress_keys.h"
#include "store_test_support.h"

namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged, so that two files can be compared exactly. A file that can't be
// opened gives an empty string.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search goes on one character after each find, so overlapping places count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The value of key in the main file alone, the log beside it left out.
std::optional<std::string> inMainFile(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  // With immutable=1 SQLite takes the file as unchanging: it uses no locks and doesn't look at the
  // write-ahead log. A value found this way has really been folded into the main file.
  const std::string uri = "file:" + fs::absolute(file).string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &q, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // Numbers are read as text as well, since SQLite converts the column, so the callers compare
      // with "600" or "2". A missing key leaves the result empty.
      if (sqlite3_step(q) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    }
    // The statement has to be finalized before the connection is closed. After a failed prepare q
    // is null, and finalizing null does nothing.
    sqlite3_finalize(q);
  }
  // Called after a failed open too, because SQLite usually hands out a connection even then and it
  // must be released.
  sqlite3_close(db);
  return value;
}

uintmax_t sizeOf(const fs::path& file) {
  // The error code keeps a missing file from throwing; it counts as 0 bytes.
  std::error_code ec;
  const uintmax_t n = fs::file_size(file, ec);
  return ec ? 0 : n;
}

TEST(OutsideInput, TheStoreLogIsFoldedIntoTheFileDuringPlayAndAtSceneChanges) {
  const fs::path dir = storetest::freshDir("log");
  const fs::path file = dir / "settings.sqlite", log = dir / "settings.sqlite-wal";
  eng::SettingsStore store(file);
  // A scene change folds the whole log back and starts it over.
  for (int i = 1; i <= 600; ++i) store.setInt("k" + std::to_string(i % 50), i);
  // The 600 writes go round 50 keys, and the last one, i = 600, lands on k0. Finding 600 there
  // shows that the newest write was folded back and not just an early one.
  store.settle();
  EXPECT_EQ(inMainFile(file, "k0"), "600");
  store.setInt("gold", 1);
  // The limit is 256 KB, measured after one more write so that the restarted log is in use.
  EXPECT_LE(sizeOf(log), 256u << 10) << "the log started over and was cut back";
  // During play the thread folds it back a few seconds after a write at the latest.
  store.setInt("gold", 2);
  // The folding happens on the store's own thread, so the test polls the main file and gives up
  // after ten seconds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (inMainFile(file, "gold") != "2" && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(inMainFile(file, "gold"), "2");
  fs::remove_all(dir);
}

// A session that starts as the command line would, then one line under test.
TEST(OutsideInput, RecordedSessionsAreCheckedLikeTheCommandLine) {
  const std::string head =
      "farmcrowd-session 1\nseed 3\nscene game\nscreen 0x1.0ep+9 0x1.eep+9\nsdk off\n0 step 0x1.111112p-6\n";
  const std::pair<std::string, const char*> cases[] = {
      {"end 99999999999\n", ":7: not a line"},
      {"end -5\n", ":7: not a line"},
      {"end 5x\n", ":7: not a line"},
      {"1 step nan\nend 5\n", ":7: not a line"},
      {"1 step -0x1p+0\nend 5\n", ":7: not a line"},
      {"1 step 0x1p+100\nend 5\n", ":7: not a line"},
      {"1 axes 0x1p+3 0\nend 5\n", ":7: not a line"},
      {"1 pointer 2 0 0 0 0\nend 5\n", ":7: not a line"},
      {"1 keys 99 -\nend 5\n", ":7: not a line"},
      {"3 step 0x1p-6\n2 step 0x1p-6\nend 5\n", ":8: not a line"},
      {"1 step 0x1p-6 7\nend 5\n", ":7: not a line"},
      {"sdk bogus\nend 5\n", ":7: not a line"},
      {"screen 0x0p+0 0x1p+9\nend 5\n", ":7: not a line"},
      {"seed -1\nend 5\n", ":7: not a line"},
      {"store int 676f6c64 99999999999\nend 5\n", ":7: not a line"},
      {"store int 676f6c64 abc\nend 5\n", ":7: not a line"},
      {"store string 676f6c64 zz\nend 5\n", ":7: not a line"},
      {"end 5\n0 step 0x1p-6\n", ":8: not a line"},
      {"5 step 0x1p-6\nend 5\n", ":8: not a line"},
      {"", "ends before its last frame"},
  };
  std::string error;
  for (const auto& [tail, message] : cases) {
    EXPECT_FALSE(eng::InputReplay::parse(head + tail, error)) << tail;
    EXPECT_NE(error.find(message), std::string::npos) << tail << ": " << error;
  }
  const auto ok =
      eng::InputReplay::parse(head + "store int 676f6c64 -2147483648\n4 step 0x1p-6\nend 5\n", error);
  // Stops here on failure, because the result is dereferenced below.
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->frames(), 5);
  // The lowest 32-bit value must come through unchanged, while the rows above refuse a number that
  // needs more than 32 bits.
  EXPECT_EQ(std::get<int32_t>(ok->start().store.at("gold")), INT32_MIN);
  EXPECT_TRUE(eng::InputReplay::parse(head + "sdk on\nend 1\n", error))
      << "older sessions said on: " << error;
}

TEST(OutsideInput, SessionFilesAndScriptsMustBeRegularFilesOfBoundedSize) {
  const fs::path dir = storetest::freshDir("session-files");
  // The first line is a proper session header, so the size is left as the reason for refusing the
  // file.
  const fs::path big = dir / "big.session";
  std::ofstream(big) << "farmcrowd-session 1\n";
  // Grows the file to one byte past the limit without writing that much data.
  fs::resize_file(big, eng::InputReplay::kMaxSessionBytes + 1);
  // Reading /dev/zero would never reach an end, so the kind of file has to be settled before its
  // contents are read.
  const std::pair<std::string, const char*> cases[] = {{"/dev/zero", "is not a regular file"},
                                                       {dir.string(), "is not a regular file"},
                                                       {big.string(), "larger than"}};
  std::string error;
  for (const auto& [path, message] : cases) {
    EXPECT_FALSE(eng::InputReplay::load(path, error)) << path;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
  fs::remove_all(dir);
}

TEST(OutsideInput, ABadInputScriptLineFailsTheRunWithItsNumber) {
  const fs::path dir = storetest::freshDir("script-lines");
  const std::pair<std::string, const char*> cases[] = {
      {"0 store gold 99999999999\n", "line 1: store wants"},
      {"# set up\n0 store gold abc\n", "line 2: store wants"},
      {"0 store gold\n", "line 1: store wants"},
      {"nan tap 1 1\n", "line 1: expected"},
      {"1e40 tap 1 1\n", "line 1: expected"},
      {"0 joystick 5 0\n", "line 1: a joystick wants"},
      {"0 tap 1e40 0\n", "line 1: tap wants"},
      {"0 key escape\n", "line 1: unknown key"},
      {"\xEF\xBB\xBF"
       "0 jump\n",
       "line 1: unknown event 'jump'"},
  };
  for (const auto& [text, message] : cases) {
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the game starts. Binary mode keeps the bytes as written.
    std::ofstream(dir / "in.txt", std::ios::binary) << text;
    const gametest::GameRun r =
        gametest::runGame("--headless --frames 1 --input " + (dir / "in.txt").string() + " --data-dir " +
                          (dir / "data").string());
    EXPECT_EQ(r.status, 1) << text << r.out;
    EXPECT_NE(r.out.find(message), std::string::npos) << text << r.out;
  }
  // A byte-order mark is skipped; host lines with the SDK off are said once and skipped.
  std::ofstream(dir / "in.txt", std::ios::binary) << "\xEF\xBB\xBF"
                                                     "0 store gold 7\n0.1 host {}\n0.2 host {}\n";
  const gametest::GameRun r =
      gametest::runGame("--headless --scene menu --frames 30 --input " + (dir / "in.txt").string() +
                        " --data-dir " + (dir / "data").string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, "host lines reach no host"), 1u) << r.out;
  // Read from the file after the game has ended: the store line took effect although the host
  // lines next to it were skipped.
  EXPECT_EQ(storetest::rawEntries(dir / "data" / "settings.sqlite")["gold"], "7");
  fs::remove_all(dir);
}

// A run's two tables, header and one good row each, as the runner writes them.
struct RunFiles {
  std::string matches, curves;
  // Header and row are built side by side so that their column counts agree; the cases below then
  // break one thing at a time.
  RunFiles() {
    matches =
        "seed,player,skills,player_place,player_peak,player_final,first_tap_s,knocked_out_s,knocked_out_by";
    // The time of the knockout is empty and the cause is "none", which together form a good row
    // for a player who stayed in.
    std::string row = "5,idle,1/1/1/1,3,12,9,5.02,,none";
    // Each pass adds one column name and one value, nine bots in all.
    for (int i = 1; i <= 9; ++i) matches += ",bot" + std::to_string(i) + "_final", row += ",4";
    matches +=
        ",first_knockout_s,match_length_s,pickups_taken,knockouts,farmer_knockouts,board_misordered_"
        "frames\n" +
        row + ",20.50,181.00,1,2,0,0\n";
    // Four columns for each full ten seconds of the match; the whole-number division drops a
    // remainder.
    curves = "seed";
    std::string curve = "5";
    for (int s = 1; s <= int(content::field::kMatchSeconds) / 10; ++s)
      for (const char* who : {"first", "second", "third", "player"})
        curves += ",t" + std::to_string(s * 10) + "_" + who, curve += ",3";
    curves += "\n" + curve + "\n";
  }
};

TEST(OutsideInput, BalanceMergeNamesTheFirstBadRowAndMergesNothing) {
  const fs::path dir = storetest::freshDir("merge");
  const RunFiles good;
  // The data row with its line break, which the cases cut up and put back together.
  const std::string row = good.matches.substr(good.matches.find('\n') + 1);
  const std::pair<std::string, const char*> cases[] = {
      {good.matches + "abc,def\n", "matches.csv:3: wants"},
      {good.matches + "12345678901234567890123" + row.substr(1), "matches.csv:3: column seed"},
      {good.matches + row.substr(0, row.size() - 3), "matches.csv:3: "},
      {good.matches + row.substr(0, row.size() - 1), "matches.csv:3: the row is cut short"},
      {good.matches + "5,idle,1/1/99/1" + row.substr(row.find(",3,12,")), "matches.csv:3: column skills"},
      {"5,idle\n", "is not a balancing run's file"},
      {good.matches.substr(0, good.matches.find('\n') + 1) + "6,idle,1/1/1/1,3,lots" +
           row.substr(row.find(",12,") + 3),
       "matches.csv:2: column player_peak"},
  };
  // Folder a stays good and comes first on the command line, so the fault is in the second input
  // and still nothing may be written.
  fs::create_directories(dir / "a");
  std::ofstream(dir / "a" / "matches.csv") << good.matches;
  std::ofstream(dir / "a" / "curves.csv") << good.curves;
  for (const auto& [matches, message] : cases) {
    fs::create_directories(dir / "b");
    std::ofstream(dir / "b" / "matches.csv") << matches;
    std::ofstream(dir / "b" / "curves.csv") << good.curves;
    const gametest::GameRun r = gametest::runGame("balance merge " + (dir / "a").string() + " " +
                                                  (dir / "b").string() + " --out " + (dir / "out").string());
    EXPECT_EQ(r.status, 1) << matches << r.out;
    EXPECT_NE(r.out.find(message), std::string::npos) << matches << r.out;
    // The output folder itself must not appear, so a failed merge can't be mistaken for a finished
    // one.
    EXPECT_FALSE(fs::exists(dir / "out")) << "nothing merged";
  }
  const gametest::GameRun ok =
      gametest::runGame("balance merge " + (dir / "a").string() + " --out " + (dir / "out").string());
  EXPECT_EQ(ok.status, 0) << ok.out;
  // Merging a single run gives back its table byte for byte, number formats such as 20.50
  // included.
  EXPECT_EQ(slurp(dir / "out" / "matches.csv"), good.matches);
  // After a successful merge no file under a temporary name stays behind.
  EXPECT_FALSE(fs::exists(dir / "out" / "summary.svg.part"));
  // An output folder that can't be written fails before the first match is played.
  const gametest::GameRun bad = gametest::runGame("balance --matches 50 --out /proc/farmcrowd-out");
  // No user can create a folder under /proc, not even root, so this fails whatever rights the test
  // runs with.
  EXPECT_EQ(bad.status, 1) << bad.out;
  EXPECT_NE(bad.out.find("can't write /proc/farmcrowd-out"), std::string::npos) << bad.out;
  EXPECT_EQ(bad.out.find("balance: 1/"), std::string::npos) << "no match played: " << bad.out;
  fs::remove_all(dir);
}

TEST(OutsideInput, TheStoreOpensOnlyRegularFiles) {
  const fs::path dir = storetest::freshDir("odd-files");
  // Binding creates the socket's file, and closing the descriptor doesn't remove it, so the path
  // stays a socket for the store to meet.
  const auto socketAt = [](const fs::path& p) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", p.c_str());
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::close(s);
  };
  // Each row puts something other than a regular file in the store's place. "FIFO log" leaves the
  // main file absent and spoils just the log beside it.
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
      {"socket", socketAt},
      {"folder", [](const fs::path& p) { fs::create_directories(p); }},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"FIFO log", [](const fs::path& p) { ::mkfifo((p.string() + "-wal").c_str(), 0644); }},
  };
  for (const auto& [name, make] : cases) {
    const fs::path sub = dir / name, file = sub / "settings.sqlite";
    fs::create_directories(sub);
    make(file);
    // Looks at the entry itself and doesn't follow a link, so the link to the device is compared
    // as a link. For "FIFO log" the type is "not found", and it must remain so: playing from
    // memory creates no file.
    const auto before = fs::symlink_status(file).type();
    {
      eng::SettingsStore store(file);
      store.setInt("gold", 5);
      EXPECT_EQ(store.getInt("gold"), 5) << name << ": plays from memory";
      // A read-only store on the same path finds nothing, not even the 5 just set, which lives in
      // the first store's memory alone.
      eng::SettingsStore dump(file, eng::SettingsStore::ReadOnly{});
      EXPECT_TRUE(dump.entries().empty()) << name;
    }
    EXPECT_EQ(fs::symlink_status(file).type(), before) << name;
  }
  fs::remove_all(dir);
}

TEST(OutsideInput, TextsFromTheStoreAreCutBeforeAnythingDrawsThem) {
  // The limit is 32 characters and not bytes: the wide character followed by 31 letters is kept
  // whole although it takes 34 bytes. The row of 33 letters is just over the limit, and the last
  // one shows that a short name keeps its space.
  const std::pair<std::string, std::string> cases[] = {
      {std::string(10u << 20, 'x'), std::string(32, 'x')},
      {"君" + std::string(40, 'y'), "君" + std::string(31, 'y')},
      {std::string(33, 'a'), std::string(32, 'a')},
      {"小 明", "小 明"},
  };
  for (const auto& [stored, shown] : cases) {
    eng::SettingsStore store;
    store.setString(progress::kNickname, stored);
    EXPECT_EQ(progress::nickname(store), shown);
  }
}

TEST(OutsideInput, ASecondGameOnOneFolderPlaysFromMemoryAndLeavesTheFirstsProgress) {
  const fs::path dir = storetest::freshDir("second");
  {
    // The first store holds the folder for as long as it lives, so both have to be open at once
    // for the second to find it taken.
    desktop::GameStore first = desktop::openGameStore(dir);
    first.store->setInt("gold", 100);
    desktop::GameStore second = desktop::openGameStore(dir);
    EXPECT_EQ(second.store->getInt("gold"), 100) << "sees the first one's progress";
    // One key that the first store also has and one that it lacks, so both an overwritten and an
    // added value would show up in the file.
    second.store->setInt("gold", 1);
    second.store->setInt("maxPet", 9);
    // Written after the second store's changes, to show that the first can still save.
    first.store->setInt("skill1", 3);
  }
  // Both stores are closed by now, so the file holds whatever either of them was going to write.
  const auto saved = storetest::rawEntries(dir / "settings.sqlite");
  EXPECT_EQ(saved.at("gold"), "100");
  EXPECT_EQ(saved.at("skill1"), "3");
  EXPECT_EQ(saved.count("maxPet"), 0u);
  // Once the first is gone the folder is free again.
  desktop::GameStore next = desktop::openGameStore(dir);
  next.store->setInt("gold", 2);
  EXPECT_EQ(storetest::rawEntries(dir / "settings.sqlite").at("gold"), "2");
  fs::remove_all(dir);
}

TEST(OutsideInput, DumpStoreChangesNoFileAndReadsWhatADamagedStoreHolds) {
  const fs::path dir = storetest::freshDir("dump");
  const fs::path file = dir / "settings.sqlite";
  {
    eng::SettingsStore s(file);
    // The transaction puts the 2000 writes into one commit. It is declared after the store and so
    // is destroyed before it, which ends the transaction while the store is still open.
    eng::SettingsStore::Transaction all(s);
    for (int i = 0; i < 2000; ++i) s.setInt("k" + std::to_string(i), i);
  }
  // Done after the store has closed, so nothing writes over the damage. It covers 4096 bytes from
  // offset 12288 and leaves the start of the file, with SQLite's header, intact.
  storetest::overwrite(file, 4096 * 3, std::string(4096, 'Z'));
  std::map<std::string, std::string> before;
  // Keeps the bytes of each file in the folder by name, so the comparison notices a changed file,
  // a new one and a removed one alike.
  for (const auto& e : fs::directory_iterator(dir)) before[e.path().filename().string()] = slurp(e.path());
  const gametest::GameRun r = gametest::runGame("--dump-store --data-dir " + dir.string());
  EXPECT_EQ(r.status, 0) << r.out;
  // Some rows are lost with the damaged part, so the test asks for more than half of the 2000 and
  // not for all.
  EXPECT_GT(count(r.out, " int "), 1000u) << "the readable rows: " << r.out.substr(0, 400);
  std::map<std::string, std::string> after;
  for (const auto& e : fs::directory_iterator(dir)) after[e.path().filename().string()] = slurp(e.path());
  EXPECT_EQ(after.size(), before.size());
  EXPECT_TRUE(after == before) << "the dump changed a file";
  fs::remove_all(dir);
}

}  // namespace
