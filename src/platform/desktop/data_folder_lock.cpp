/*
 * Guards a data folder with a non-blocking flock and opens the settings store writable or
 * read-only to match. The lock lasts while fd_ stays open. A GameStore destroys its store before
 * its lock, so the folder is still held until the store is gone.
 */
#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace desktop {

namespace fs = std::filesystem;

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::take(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path file = dir / "game.lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // flock works on a read-only descriptor too, so a lock file that can't be written still serves.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) return true;
  // The lock dies with the process, so a killed game never leaves its folder locked.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  // Read before close(), which may change errno. Other failures, such as a file system without
  // locks, count as free.
  const bool held = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
  return !held;
}

GameStore openGameStore(const fs::path& dataDir) {
  GameStore g;
  const fs::path file = dataDir / "settings.sqlite";
  if (g.lock->take(dataDir)) {
    g.store = std::make_unique<eng::SettingsStore>(file);
    return g;
  }
  std::fprintf(stderr,
               "farmcrowd: another copy of the game is playing on %s; this one plays from memory and saves "
               "nothing, so the other's progress stays as it is.\n",
               dataDir.c_str());
  g.store = std::make_unique<eng::SettingsStore>(file, eng::SettingsStore::ReadOnly{});
  return g;
}

}  // namespace desktop
