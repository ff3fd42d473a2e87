#include "platform/wal_checkpointer.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace eng {

namespace {

constexpr int64_t kPageBytes = 4096;

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

WalCheckpointer::WalCheckpointer(sqlite3* writer, const std::filesystem::path& file) : writer_(writer) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_open_v2(file.c_str(), &pin_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(pin_);
    sqlite3_close(db_);
    db_ = pin_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 100);
  // A connection that has not read the file yet doesn't know it is in write-ahead mode, and a
  // checkpoint through it does nothing at all.
  const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kLogFileKept);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", limit.c_str()})
    exec(db_, sql);
  exec(writer_, limit.c_str());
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
  if (pinned_) exec(pin_, "COMMIT");
  sqlite3_close(pin_);
  sqlite3_close(db_);
}

void WalCheckpointer::settle() {
  if (!db_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dirty_ = false;
  }
  std::lock_guard<std::mutex> guard(dbMutex_);
  if (pinned_) exec(pin_, "COMMIT");
  pinned_ = false;
  int logged = 0;
  if (copyAll(logged) && logged > 0) startOver(writer_);
}

int WalCheckpointer::onCommit(void* self, sqlite3*, const char*, int pages) {
  auto* c = static_cast<WalCheckpointer*>(self);
  {
    std::lock_guard<std::mutex> lock(c->mutex_);
    c->dirty_ = true;
    c->wanted_ = c->wanted_ || pages >= kPagesPerCheckpoint;
  }
  if (pages >= kPagesPerCheckpoint) c->wake_.notify_one();
  return SQLITE_OK;
}

void WalCheckpointer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A commit left alone in the log is folded back after kMaxLag even if no more follow.
    wake_.wait_for(lock, kMaxLag, [this] { return wanted_ || stopping_; });
    if (stopping_) return;
    wake_.wait_for(lock, kRoundGap, [this] { return stopping_; });
    if (stopping_) return;
    if (!dirty_) {
      wanted_ = false;
      continue;
    }
    wanted_ = dirty_ = false;
    lock.unlock();
    round();
    lock.lock();
  }
}

void WalCheckpointer::round() {
  std::lock_guard<std::mutex> guard(dbMutex_);
  // The new snapshot is taken before the checkpoint: the checkpoint copies up to it, and the
  // log, never wholly copied while it stands, can't be started over by a game's write.
  if (pinned_) exec(pin_, "COMMIT");
  pinned_ = exec(pin_, "BEGIN") && exec(pin_, "SELECT count(*) FROM settings");
  if (!pinned_) exec(pin_, "ROLLBACK");
  int logged = 0;
  const bool copied = copyAll(logged);
  if (logged * kPageBytes > kLogSizeLimit) {
    if (pinned_) exec(pin_, "COMMIT");
    pinned_ = false;
    if (copied || copyAll(logged)) startOver(db_);
  }
  if (!copied) {
    std::lock_guard<std::mutex> lock(mutex_);
    dirty_ = true;  // the rest in the next round
  }
}

bool WalCheckpointer::copyAll(int& logged) {
  // Passive: copies what no reader needs and never blocks the writer.
  int copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
  return rc == SQLITE_OK && copied == logged;
}

void WalCheckpointer::startOver(sqlite3* db) {
  // The whole log is in the file: the next commit starts the log over and syncs its new header
  // (about 4 ms). A commit here pays for that instead of a game's write. It must change a byte:
  // a row written back unchanged writes no page. The header's user version is the store's
  // scratch value for it; nothing reads it.
  sqlite3_stmt* q = nullptr;
  int version = 0;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &q, nullptr) == SQLITE_OK &&
      sqlite3_step(q) == SQLITE_ROW)
    version = sqlite3_column_int(q, 0);
  sqlite3_finalize(q);
  exec(db, ("PRAGMA user_version = " + std::to_string(version ^ 1)).c_str());
}

}  // namespace eng
