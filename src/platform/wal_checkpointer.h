#pragma once
// Moves the settings store's write-ahead log back into the database file on a thread of its
// own, so that no committed write on the main thread pays for a checkpoint (a checkpoint
// syncs the file and took over 10 ms when it ran inside a write). The log is folded back once
// it holds kPagesPerCheckpoint new pages and kMaxLag after a commit at the latest, so the file
// never lags far behind it and a damaged log frame can cost only the last moments of play.
//
// Starting the log over (which keeps its file small) syncs its header while holding the write
// lock, and a game's write arriving then waits for it; a writer that finds the whole log
// copied starts it over itself and pays that inside its write. So between rounds the thread
// keeps a read snapshot of the last round open, which no writer can start the log over
// under, and the log is started over only by settle(), which the store calls at the end of a
// match or a menu visit, between frames, when no write can be waiting (or by the thread once
// the log has grown past kLogSizeLimit). Used only by StoreFile.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace eng {

class WalCheckpointer {
 public:
  // Opens connections of its own to the file and installs itself as the writer's commit hook,
  // which replaces the automatic checkpoint inside commits. Without those connections the
  // writer keeps checkpointing automatically.
  WalCheckpointer(sqlite3* writer, const std::filesystem::path& file);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Folds the whole log back and starts it over, now, on the calling thread (the writer's).
  void settle();

  // Log pages (4 KB each) after which a commit asks for a checkpoint.
  static constexpr int kPagesPerCheckpoint = 64;
  // The longest a committed write stays in the log alone.
  static constexpr auto kMaxLag = std::chrono::seconds(2);
  // Rounds sync the file; under a burst of writes they come no closer than this, so the
  // writes don't keep meeting a sync.
  static constexpr auto kRoundGap = std::chrono::milliseconds(500);
  // A log that grew past this is started over by the thread.
  static constexpr int kLogSizeLimit = 4 << 20;
  // A log's file is cut back to this when the log starts over.
  static constexpr int kLogFileKept = 256 << 10;

 private:
  static int onCommit(void* self, sqlite3*, const char*, int pages);
  void run();
  void round();
  bool copyAll(int& logged);
  void startOver(sqlite3* db);

  sqlite3* writer_ = nullptr;
  sqlite3* db_ = nullptr;   // checkpoints and starts the log over
  sqlite3* pin_ = nullptr;  // holds the snapshot of the last round
  bool pinned_ = false;
  std::mutex dbMutex_;  // db_ and pin_ are used by the thread and by settle()
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool dirty_ = false;  // commits since the last round
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace eng
