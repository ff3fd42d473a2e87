#include "platform/wal_checkpointer.h"

#include <sqlite3.h>

namespace eng {

WalCheckpointer::WalCheckpointer(sqlite3* writer, const std::filesystem::path& file) : writer_(writer) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 100);
  thread_ = std::thread([this] { run(); });
  sqlite3_wal_hook(writer_, &WalCheckpointer::onCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
  if (!db_) return;
  sqlite3_wal_autocheckpoint(writer_, 1000);  // takes the hook back from this object
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

int WalCheckpointer::onCommit(void* self, sqlite3*, const char*, int pages) {
  auto* c = static_cast<WalCheckpointer*>(self);
  if (pages >= kPagesPerCheckpoint) {
    {
      std::lock_guard<std::mutex> lock(c->mutex_);
      c->wanted_ = true;
    }
    c->wake_.notify_one();
  }
  return SQLITE_OK;
}

void WalCheckpointer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return wanted_ || stopping_; });
    if (stopping_) return;
    wanted_ = false;
    lock.unlock();
    // Passive: copies what no reader needs and never blocks the writer; what is left waits
    // for the next request.
    int logged = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // Once the whole log is copied, the next commit starts the log over, and that commit
    // syncs the log's new header (about 4 ms). A commit of an unchanged row here pays for it
    // on this thread instead of the game's.
    if (rc == SQLITE_OK && logged > 0 && copied == logged)
      sqlite3_exec(db_, "UPDATE settings SET value = value WHERE rowid = (SELECT min(rowid) FROM settings)",
                   nullptr, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace eng
