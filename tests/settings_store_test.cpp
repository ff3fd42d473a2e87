// The settings store: absent values, persistence, kills mid-write, corrupt files.
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "progress/progress_keys.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test runs at the same time apart, and the removal clears what an earlier
// process with the same id may have left.
fs::path freshDir(const char* name) {
  fs::path d =
      fs::temp_directory_path() / ("farmcrowd-store-" + std::string(name) + "-" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(SettingsStore, AbsentKeysReadZeroAndEmpty) {
  // Built without a path, so nothing here depends on a file.
  eng::SettingsStore s;
  EXPECT_EQ(s.getInt(progress::achiKey(7)), 0);
  EXPECT_EQ(s.getInt(progress::skinKey(30)), 0);
  EXPECT_EQ(s.getString(progress::kNickname), "");
  EXPECT_EQ(s.getInt(progress::shopKey(2), 0), 0);
  s.setInt("Gold", 5);
  EXPECT_EQ(s.getInt(progress::kGold), 0) << "keys are case-sensitive";
  EXPECT_EQ(progress::skinKey(12), "skin12");
}

TEST(SettingsStore, ValuesSurviveReopening) {
  const fs::path dir = freshDir("reopen");
  {
    eng::SettingsStore s(dir / "settings.sqlite");
    s.setInt(progress::kGold, 3950);
    // Replaces the value just written, so reading -7 later shows that the last write wins and that
    // the sign is kept.
    s.setInt(progress::kGold, -7);
    s.setInt("big", INT32_MIN);
    s.setString(progress::kNickname, "君");
  }
  eng::SettingsStore s(dir / "settings.sqlite");
  EXPECT_EQ(s.getInt(progress::kGold), -7);
  EXPECT_EQ(s.getInt("big"), INT32_MIN);
  EXPECT_EQ(s.getString(progress::kNickname), "君");
  fs::remove_all(dir);
}

TEST(SettingsStore, EveryCommittedWriteSurvivesSigkill) {
  const fs::path dir = freshDir("kill");
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    eng::SettingsStore s(dir / "settings.sqlite");
    for (int i = 0;; ++i) {
      // No transaction is open, so each call has to be committed by itself before its number goes
      // into the pipe.
      s.setInt("k" + std::to_string(i), i);
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // Without this the final read loop would wait for ever, as the pipe ends only when no write end
  // is open.
  close(pipeFds[1]);
  // Starting at -1 means that no key is checked if the child announced none.
  int last = -1, got;
  while (last < 300 && read(pipeFds[0], &got, sizeof got) == sizeof got) last = got;
  kill(child, SIGKILL);
  int status;
  waitpid(child, &status, 0);
  while (read(pipeFds[0], &got, sizeof got) == sizeof got) last = got;
  close(pipeFds[0]);

  eng::SettingsStore s(dir / "settings.sqlite");
  // Key last + 1 may exist too, if the kill came between its commit and its announcement, so it
  // isn't checked. The fallback -1 keeps a missing k0 from passing as its value 0.
  for (int i = 0; i <= last; ++i)
    ASSERT_EQ(s.getInt("k" + std::to_string(i), -1), i) << "lost committed key k" << i;
  fs::remove_all(dir);
}

TEST(SettingsStore, CorruptFileIsMovedAsideAndPlayGoesOn) {
  const fs::path dir = freshDir("corrupt");
  const fs::path file = dir / "settings.sqlite";
  {
    std::ofstream f(file, std::ios::binary);
    f << "this is not a database, just bytes that happen to sit where the store should be";
  }
  testing::internal::CaptureStderr();
  eng::SettingsStore s(file);
  const std::string message = testing::internal::GetCapturedStderr();
  s.setInt(progress::kGold, 10);
  EXPECT_EQ(s.getInt(progress::kGold), 10);
  int asides = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++asides;
  EXPECT_EQ(asides, 1) << "the unreadable file is kept";
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find(".corrupt-"), std::string::npos) << message;
  // The first store is still open, so the 10 must have reached the file when it was set, not on
  // closing.
  eng::SettingsStore reopened(file);
  EXPECT_EQ(reopened.getInt(progress::kGold), 10);
  fs::remove_all(dir);
}

TEST(SettingsStore, TwoCopiesOnOneFolderDoNotCorruptIt) {
  const fs::path dir = freshDir("two");
  {
    eng::SettingsStore a(dir / "settings.sqlite");
    // Both stores are open before either writes, and their keys never overlap. If one replaced the
    // file with only what it had loaded and written itself, the other's keys would be gone at the
    // end.
    eng::SettingsStore b(dir / "settings.sqlite");
    for (int i = 0; i < 50; ++i) {
      a.setInt("a" + std::to_string(i), i);
      b.setInt("b" + std::to_string(i), i);
    }
  }
  eng::SettingsStore s(dir / "settings.sqlite");
  EXPECT_EQ(s.getInt("a49"), 49);
  EXPECT_EQ(s.getInt("b49"), 49);
  fs::remove_all(dir);
}

}  // namespace
