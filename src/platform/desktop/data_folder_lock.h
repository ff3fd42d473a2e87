#pragma once
// One game per data folder: the first copy of the game on a folder holds its lock for as long as
// it runs, and any other copy started on the same folder opens the store read-only, plays from
// memory and says so, so it can never overwrite the first one's progress.
#include <filesystem>
#include <memory>

#include "platform/settings_store.h"

namespace desktop {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another process holds the folder's lock. A folder where no lock file can be
  // made or opened (a read-only one without it) counts as free: nothing can be written there.
  bool take(const std::filesystem::path& dir);

 private:
  int fd_ = -1;
};

struct GameStore {
  std::unique_ptr<DataFolderLock> lock = std::make_unique<DataFolderLock>();
  std::unique_ptr<eng::SettingsStore> store;
};

// The store of the folder, read-only (with one message) when another copy of the game has it.
GameStore openGameStore(const std::filesystem::path& dataDir);

}  // namespace desktop
