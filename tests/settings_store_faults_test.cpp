// The settings store against what a phone's storage does to it: rows that can't be read,
// values out of range, damaged files (truncated, pages overwritten), a lock held by another
// copy of the game, a full disk, I/O errors, a read-only file system and a torn write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <climits>
#include <cstdio>

#include "fault_vfs.h"
#include "platform/settings_store.h"
#include "store_test_support.h"

namespace {

using namespace storetest;
using eng::SettingsStore;

std::string key(int i) { return "k" + std::to_string(i); }

// A store of n integer keys k0 = 0, k1 = 1, ... and a name, closed again.
void makeStore(const fs::path& file, int n) {
  // The transaction is declared after the store, so it is destroyed first and the grouped rows are
  // settled while the store is still open.
  SettingsStore s(file);
  SettingsStore::Transaction all(s);
  for (int i = 0; i < n; ++i) s.setInt(key(i), i);
  s.setString("Nickname", "君");
}

// A store together with everything it wrote to stderr while it was being opened.
struct Opened {
  std::unique_ptr<SettingsStore> store;
  std::string message;
};

// The capture ends before the function returns, so the message holds only what the constructor
// printed. gtest allows one stderr capture at a time, so a caller must not have its own running
// here.
Opened openCapturing(const fs::path& file) {
  testing::internal::CaptureStderr();
  auto store = std::make_unique<SettingsStore>(file);
  return {std::move(store), testing::internal::GetCapturedStderr()};
}

// Counts newline characters, so text without a final newline counts one line less than it shows.
size_t lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

TEST(StoreRows, UnreadableRowsAreSkippedWithOneMessageAndTheRestLoads) {
  const fs::path dir = freshDir("rows");
  const fs::path file = dir / "settings.sqlite";
  makeStore(file, 3);
  // Five rows, each odd in its own way: a null key, a null number, a null text, the unknown kind
  // 7, and a word where a number belongs. The message must count exactly these five.
  raw(file,
      "INSERT INTO settings VALUES (NULL, 0, 5); INSERT INTO settings VALUES ('noValue', 0, NULL);"
      "INSERT INTO settings VALUES ('noText', 1, NULL); INSERT INTO settings VALUES ('badKind', 7, 1);"
      "INSERT INTO settings VALUES ('notANumber', 0, 'lots');");
  const Opened o = openCapturing(file);
  EXPECT_EQ(o.store->getInt("k2"), 2);
  EXPECT_EQ(o.store->getString("Nickname"), "君");
  EXPECT_FALSE(o.store->hasKey("noValue"));
  EXPECT_EQ(lines(o.message), 1u) << o.message;
  EXPECT_NE(o.message.find("5 entries"), std::string::npos) << o.message;
  EXPECT_TRUE(asides(dir).empty()) << "a healthy file with odd rows is not damaged";
  fs::remove_all(dir);
}

TEST(StoreRows, NumbersAreReadWideAndHeldToThe32BitRange) {
  const fs::path dir = freshDir("range");
  const fs::path file = dir / "settings.sqlite";
  // Zero integer keys still leave the table and the Nickname row, which the raw inserts below
  // need.
  makeStore(file, 0);
  // Values outside 32 bits must stop at the nearest limit instead of wrapping: 9999999999 reads as
  // 2147483647. The fraction of 12.7 is cut, spaces around -12 are ignored, and a number stored
  // under the text kind comes back as "42".
  raw(file,
      "INSERT INTO settings VALUES ('big', 0, 9999999999), ('small', 0, -9999999999), ('max', 0, 2147483647),"
      "('text', 0, '1234'), ('hugeText', 0, '99999999999999999999999'), ('negText', 0, ' -12 '),"
      "('real', 0, 12.7), ('name', 1, 42)");
  SettingsStore s(file);
  struct Case {
    const char* key;
    int32_t value;
  } cases[] = {{"big", INT32_MAX},      {"small", INT32_MIN}, {"max", INT32_MAX}, {"text", 1234},
               {"hugeText", INT32_MAX}, {"negText", -12},     {"real", 12}};
  // The fallback -1 is none of the expected values, so a row that was skipped can't pass for one
  // that was read.
  for (const Case& c : cases) EXPECT_EQ(s.getInt(c.key, -1), c.value) << c.key;
  EXPECT_EQ(s.getString("name"), "42");
  fs::remove_all(dir);
}

// Damage done to a copy of a good store of 300 keys (several pages).
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  // Zero means the case promises no minimum, and the final comparison then holds for any result.
  size_t atLeastKept = 0;  // entries that must still be recovered
};

std::vector<Damage> damages() {
  std::vector<Damage> out;
  // Each fraction is the share of the file that stays: 0.3 of a 20480-byte file leaves 6144 bytes,
  // a cut in the middle of the second 4096-byte page. Only the cuts at 0.8 and 0.97 must still
  // yield 50 entries. The lambda copies the fraction because it runs after this loop is over.
  for (const double at : {0.02, 0.3, 0.5, 0.8, 0.97})
    out.push_back({"truncated",
                   [at](const fs::path& f) { fs::resize_file(f, uintmax_t(double(fs::file_size(f)) * at)); },
                   at >= 0.8 ? size_t(50) : size_t(0)});
  // The first 100 bytes of an SQLite file are its header, including the signature that identifies
  // it as a database.
  out.push_back({"header overwritten", [](const fs::path& f) { overwrite(f, 0, std::string(100, 'x')); }});
  for (const int page : {2, 3, 5})
    out.push_back({"page overwritten", [page](const fs::path& f) {
                     // SQLite numbers pages from 1, so page 3 starts at (3 - 1) * 4096 = 8192.
                     overwrite(f, std::streamoff(page - 1) * 4096, std::string(4096, char(0x5A)));
                   }});
  out.push_back({"index root overwritten", [](const fs::path& f) {
                   // The root page has to be looked up while the file is still readable, before
                   // the bytes change. If the schema had no index, at(0) would throw.
                   const auto root = raw(f, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
                   // With root page 3 the write starts at 2 * 4096 + 8 = 8200, leaving the first 8
                   // bytes of the page alone. The table's own pages aren't touched, which is why
                   // this case expects all rows back.
                   overwrite(f, (std::stoll(root.at(0).at(0)) - 1) * 4096 + 8, std::string(64, char(0x11)));
                 }});
  return out;
}

TEST(StoreDamage, ADamagedFileIsSalvagedMovedAsideAndNamed) {
  const fs::path dir = freshDir("damage");
  const fs::path good = dir / "good.sqlite";
  makeStore(good, 300);
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.name);
    const fs::path sub = dir / "case";
    // Each case starts in an empty folder, otherwise the aside files of earlier cases would be
    // counted too.
    fs::remove_all(sub);
    fs::create_directories(sub);
    const fs::path file = sub / "settings.sqlite";
    fs::copy_file(good, file);
    d.apply(file);
    Opened o = openCapturing(file);  // must not throw or abort
    const auto aside = asides(sub);
    ASSERT_EQ(aside.size(), 1u) << o.message;
    EXPECT_NE(o.message.find(file.string()), std::string::npos) << o.message;
    EXPECT_NE(o.message.find(aside[0].string()), std::string::npos) << o.message;
    // What was copied is right, and what was copied is on disk in a healthy file.
    for (int i = 0; i < 300; ++i)
      if (o.store->hasKey(key(i))) {
        ASSERT_EQ(o.store->getInt(key(i)), i);
      }
    const size_t kept = o.store->entries().size();
    // The count is taken first because the store is gone after this. Closing it lets the raw
    // checks see what it leaves on disk, not what it holds in memory.
    o.store.reset();
    EXPECT_TRUE(rawCheckOk(file));
    EXPECT_EQ(rawEntries(file).size(), kept);
    if (std::string(d.name) == "index root overwritten") {
      // 300 integer keys plus the Nickname row.
      EXPECT_EQ(kept, 301u) << "every row still reads";
    }
    EXPECT_GE(kept, d.atLeastKept) << "rows before the cut still read";
  }
  fs::remove_all(dir);
}

TEST(StoreDamage, TwoDamagedFilesInOneSecondKeepTwoAsideFiles) {
  const fs::path dir = freshDir("twice");
  const fs::path file = dir / "settings.sqlite";
  for (int round = 0; round < 2; ++round) {
    // Opening the stream truncates whatever the previous round left, and the temporary is closed
    // at the end of the statement, so the bytes are in the file before the store opens it.
    std::ofstream(file, std::ios::binary) << "not a database, round " << round << std::string(600, '.');
    // The result is dropped at once, which closes the store before the next round replaces its
    // file.
    openCapturing(file);
  }
  const auto aside = asides(dir);
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(aside[0], aside[1]);
  fs::remove_all(dir);
}

// Gives each test a healthy store of k0 to k2 and a Nickname. All members exist before the
// constructor body runs, so the file is made with the fault VFS already constructed but no fault
// set. Stores are locals of the tests and are closed before the folder is removed.
class StoreFaults : public testing::Test {
 protected:
  StoreFaults() : dir(freshDir("faults")), file(dir / "settings.sqlite") { makeStore(file, 3); }
  ~StoreFaults() override { fs::remove_all(dir); }

  // Records every write's outcome as the store reports it.
  void record(SettingsStore& s) {
    s.onWrite = [this](const std::string& k, const SettingsStore::Entry&, bool saved) {
      outcomes.emplace_back(k, saved);
    };
  }
  // Reads the file and not the store, so a test can tell what reached the disk from what is only
  // in memory.
  std::string rawValue(const std::string& k) {
    const auto e = rawEntries(file);
    const auto it = e.find(k);
    return it == e.end() ? "absent" : it->second;
  }

  // The order matters: file is built from dir, and members are initialised in the order they are
  // declared.
  fs::path dir, file;
  FaultVfs vfs;
  std::vector<std::pair<std::string, bool>> outcomes;
};

TEST_F(StoreFaults, ALockAtOpenIsWaitedFor) {
  // Six lock attempts fail and the next may succeed, so the open has to retry without a message or
  // an aside file.
  vfs.fail(Call::Lock, SQLITE_BUSY, 0, 6);
  const Opened o = openCapturing(file);
  EXPECT_EQ(o.store->getInt("k2"), 2);
  EXPECT_EQ(o.message, "");
  EXPECT_TRUE(asides(dir).empty());
}

TEST_F(StoreFaults, ALockThatOutlastsTheWaitKeepsTheFileAndNeverOverwritesIt) {
  // With no count given the lock stays refused until clear().
  vfs.fail(Call::Lock, SQLITE_BUSY);
  const auto t0 = std::chrono::steady_clock::now();
  Opened o = openCapturing(file);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
  EXPECT_NE(o.message.find("left as it is"), std::string::npos) << o.message;
  o.store->setInt("k1", 100);
  EXPECT_EQ(o.store->getInt("k1"), 100);  // play goes on from memory
  vfs.clear();
  // The lock is free again, so this write and the close below are both chances to flush memory to
  // disk. Neither may put the 100 held for k1 over the file's 1, because the store never got to
  // read that file.
  o.store->setInt("k2", 200);
  testing::internal::CaptureStderr();
  o.store.reset();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(asides(dir).empty());
  EXPECT_EQ(rawValue("k1"), "1") << "progress that was never read is not overwritten";
}

TEST_F(StoreFaults, AFullDiskKeepsWritesInMemorySaysSoOnceAndWritesThemBackLater) {
  auto s = std::make_unique<SettingsStore>(file);
  record(*s);
  vfs.fail(Call::Write, SQLITE_FULL);
  testing::internal::CaptureStderr();
  s->setInt("k1", 11);
  s->setString("Nickname", "x");
  s->setInt("k2", 22);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines(message), 1u) << message;
  EXPECT_NE(message.find("can't be written"), std::string::npos) << message;
  EXPECT_EQ(outcomes,
            (std::vector<std::pair<std::string, bool>>{{"k1", false}, {"Nickname", false}, {"k2", false}}));
  EXPECT_EQ(s->getInt("k1"), 11);
  EXPECT_EQ(rawValue("k1"), "1");
  // One for each different key written during the fault: k1, Nickname and k2.
  EXPECT_EQ(s->unsavedKeys(), 3u);

  vfs.clear();
  testing::internal::CaptureStderr();
  // One write that succeeds must take the three waiting ones with it. The message counts those
  // three and not k0 itself.
  s->setInt("k0", 7);
  const std::string back = testing::internal::GetCapturedStderr();
  EXPECT_NE(back.find("written again"), std::string::npos) << back;
  EXPECT_NE(back.find("3 writes"), std::string::npos) << back;
  EXPECT_EQ(outcomes.back(), (std::pair<std::string, bool>{"k0", true}));
  EXPECT_EQ(s->unsavedKeys(), 0u);
  s.reset();
  EXPECT_EQ(rawValue("k1"), "11");
  EXPECT_EQ(rawValue("Nickname"), "x");
  EXPECT_EQ(rawValue("k0"), "7");
  EXPECT_TRUE(asides(dir).empty());
}

TEST_F(StoreFaults, TransientErrorsAtOpenNeverMoveAGoodFileAside) {
  struct Case {
    const char* name;
    Call call;
    int rc;
    // -1 keeps the fault up until clear(), while 1 fails a single call, so a second attempt at
    // opening can succeed.
    int times;
    bool loads;  // the progress is still read
  } cases[] = {
      {"I/O error on every read", Call::Read, SQLITE_IOERR_READ, -1, false},
      {"read-only file system at open", Call::Open, SQLITE_CANTOPEN, 1, true},
      {"read-only file on write", Call::Write, SQLITE_READONLY, -1, true},
      {"full disk", Call::Write, SQLITE_FULL, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vfs.fail(c.call, c.rc, 0, c.times, "settings.sqlite");
    Opened o = openCapturing(file);
    // The file holds 2 for k2, so the fallback -1 shows that it was never loaded.
    EXPECT_EQ(o.store->getInt("k2", -1), c.loads ? 2 : -1);
    // Written while the fault is still set. Where the file was loaded, this value must reach the
    // disk by the time the store closes; where it wasn't, the file must keep its 0.
    o.store->setInt("k0", 50);
    vfs.clear();
    testing::internal::CaptureStderr();
    o.store.reset();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(asides(dir).empty());
    EXPECT_TRUE(rawCheckOk(file));
    EXPECT_EQ(rawValue("k2"), "2");
    // Written back once writable, unless the file was never read.
    EXPECT_EQ(rawValue("k0"), c.loads ? "50" : "0");
    // Puts k0 back to 0, otherwise the 50 left by one case would satisfy the next without anything
    // being written.
    raw(file, "UPDATE settings SET value = 0 WHERE key = 'k0'");
  }
}

TEST_F(StoreFaults, ATornWriteLosesNoAcknowledgedWrite) {
  for (const char* torn : {"-wal", "settings.sqlite"}) {
    SCOPED_TRACE(torn);
    // The latest value reported as saved for each key, collected anew for each torn file. The
    // store file itself carries over from the first round to the second.
    std::map<std::string, int> acknowledged;
    {
      SettingsStore s(file);
      s.onWrite = [&](const std::string& k, const SettingsStore::Entry& v, bool saved) {
        if (saved) acknowledged[k] = std::get<int32_t>(v);
      };
      testing::internal::CaptureStderr();
      for (int i = 0; i < 3000; ++i) {
        // By now each of the 400 key pairs has been written five times, so the tear hits a store
        // with plenty to lose.
        if (i == 2000) vfs.tearNextWrite(torn);
        // Destroyed at the end of each pass, so the a and b keys of one i are committed together.
        SettingsStore::Transaction pair(s);
        s.setInt("a" + std::to_string(i % 400), i);
        s.setInt("b" + std::to_string(i % 400), i);
      }
      testing::internal::GetCapturedStderr();
    }
    vfs.clear();
    testing::internal::CaptureStderr();
    {
      SettingsStore again(file);
      for (const auto& [k, v] : acknowledged) ASSERT_EQ(again.getInt(k, -1), v) << k;
      for (int i = 0; i < 400; ++i)  // the two keys of one transaction are never torn apart
        ASSERT_EQ(again.getInt("a" + std::to_string(i), -1), again.getInt("b" + std::to_string(i), -1));
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(rawCheckOk(file));
  }
}

TEST_F(StoreFaults, ATransactionReachesTheDiskWholeOrNotAtAll) {
  auto s = std::make_unique<SettingsStore>(file);
  record(*s);
  vfs.fail(Call::Write, SQLITE_FULL, 1);  // the first page of the commit goes through
  testing::internal::CaptureStderr();
  {
    SettingsStore::Transaction step(*s);
    s->setInt("k0", 10);
    s->setInt("k1", 11);
    s->setInt("k2", 12);
    EXPECT_TRUE(outcomes.empty()) << "nothing is decided before the scope ends";
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(outcomes.size(), 3u);
  // All three outcomes are reported after the scope, and the failure counts even though part of
  // the commit was written.
  EXPECT_FALSE(outcomes[0].second);
  // The page that got through must not show: the file still reads as before the step.
  EXPECT_EQ(rawValue("k0"), "0");
  EXPECT_EQ(rawValue("k2"), "2");
  vfs.clear();
  testing::internal::CaptureStderr();
  s.reset();
  testing::internal::GetCapturedStderr();
  // Closing after the fault is cleared writes the kept step back, again with all its keys.
  EXPECT_EQ(rawValue("k0"), "10");
  EXPECT_EQ(rawValue("k2"), "12");
}

TEST(StoreKill, AKillNeverSplitsATransaction) {
  const fs::path dir = freshDir("killpairs");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child keeps only the write end and the parent only the read end.
    close(fds[0]);
    SettingsStore s(dir / "settings.sqlite");
    for (int i = 1;; ++i) {
      {
        SettingsStore::Transaction step(s);
        s.setInt("first", i);
        s.setInt("gold", i);
        s.setInt("skin0", i);
      }
      // The number is sent after the transaction's scope has closed, so every number the parent
      // reads belongs to a finished step. _exit leaves without running the parent's copied test
      // cleanup.
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // While the parent held a write end, its last read loop would never see the end of the pipe and
  // would hang.
  close(fds[1]);
  int last = 0, got;
  while (last < 400 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
  kill(child, SIGKILL);
  int status;
  // Waiting makes sure the child is dead before its file is opened. The loop after it drains
  // numbers sent before the kill, so last is the final one announced.
  waitpid(child, &status, 0);
  while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
  close(fds[0]);
  SettingsStore s(dir / "settings.sqlite");
  // The file may be ahead of last: the child can be killed after committing step 401 but before
  // sending 401. The three keys must agree whichever step was the final one.
  EXPECT_GE(s.getInt("first"), last);
  EXPECT_EQ(s.getInt("gold"), s.getInt("first"));
  EXPECT_EQ(s.getInt("skin0"), s.getInt("first"));
  fs::remove_all(dir);
}

}  // namespace
