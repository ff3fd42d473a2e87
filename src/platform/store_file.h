#pragma once
// The SQLite file behind the settings store: opening and checking it, reading its rows
// (skipping rows that can't be read), salvaging a damaged one, and writing a batch of entries
// in one transaction. Used only by SettingsStore.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class WalCheckpointer;

// What went wrong with the file, as far as the store must act on it.
enum class StoreTrouble {
  None,
  Busy,        // another program holds a lock: wait and retry
  Unwritable,  // full, I/O error, can't open, read-only: keep the file, play on from memory
  Damaged,     // corrupt, not a database, or the check found problems: salvage and move aside
};

struct StoreResult {
  StoreTrouble trouble = StoreTrouble::None;
  std::string why;
  bool ok() const { return trouble == StoreTrouble::None; }
};

struct StoreRows {
  std::map<std::string, SettingsStore::Entry> entries;
  int skipped = 0;  // rows with a missing key, kind or value
};

class StoreFile {
 public:
  StoreFile();
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // Opens, sets the journal up and checks the whole file; a read-only open only reads.
  StoreResult open(const std::filesystem::path& file, bool readOnly);
  // Opens and checks the file for reading, creating nothing beside it where it can.
  StoreResult openToRead(const std::filesystem::path& file);
  // Every row; a row that can't be read is counted and skipped.
  StoreResult load(StoreRows& out);
  // Every row that still reads in a damaged file, by every path into the table.
  StoreRows salvage();

  // Folds the log into the file and starts it over (see WalCheckpointer::settle).
  void settle();

  // The given keys of entries, committed together or not at all.
  StoreResult write(const std::map<std::string, SettingsStore::Entry>& entries,
                    const std::set<std::string>& keys);

 private:
  StoreResult openAs(const std::string& name, int flags);
  StoreResult openImmutable(const std::filesystem::path& file);
  static bool hasLog(const std::filesystem::path& file);
  static std::string uriOf(const std::filesystem::path& file);
  StoreResult fail(int rc) const;
  StoreResult run(const char* sql) const;
  bool readOnly_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  std::unique_ptr<WalCheckpointer> checkpointer_;
};

// Every row that still reads in a damaged file (and its log), read from a copy in the system's
// temporary folder, so nothing beside the file changes and a read-only one reads too.
StoreRows salvageRows(const std::filesystem::path& file);

// Empty when the file and its log are regular files or absent; otherwise what they are
// ("is a FIFO, not a regular file").
std::string notRegularFile(const std::filesystem::path& file);

// The damaged file (with its -wal and -shm) moved to a name next to it that no other file has.
// Returns the new name, or empty when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace eng
