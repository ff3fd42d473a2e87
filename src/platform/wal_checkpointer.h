#pragma once
// Moves the settings store's write-ahead log back into the database file on a thread of its
// own, so that no committed write on the main thread pays for a checkpoint (a checkpoint
// syncs the file and took over 10 ms when it ran inside a write). Used only by StoreFile.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace eng {

class WalCheckpointer {
 public:
  // Opens a connection of its own to the file and installs itself as the writer's commit hook,
  // which replaces the automatic checkpoint inside commits. Without that connection the
  // writer keeps checkpointing automatically.
  WalCheckpointer(sqlite3* writer, const std::filesystem::path& file);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Log pages after which a commit asks for a checkpoint.
  static constexpr int kPagesPerCheckpoint = 256;

 private:
  static int onCommit(void* self, sqlite3*, const char*, int pages);
  void run();

  sqlite3* writer_ = nullptr;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace eng
