#include "platform/settings_store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/store_file.h"

// The store's file on the desktop: one SQLite database (see store_file.h). The entries in
// memory, the transaction scopes and the trace of writes are kept by settings_entries.cpp,
// shared with the web host's backend.
namespace eng {

struct SettingsStore::Db {
  StoreFile file;
};

namespace fs = std::filesystem;

namespace {

// How long opening waits for another program's lock before it plays on from memory.
constexpr auto kBusyWait = std::chrono::seconds(3);

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const fs::path& file) : file_(file) { open(); }

SettingsStore::SettingsStore(const fs::path& file, ReadOnly) : file_(file), mayWriteBack_(false) {
  std::error_code ec;
  if (const std::string odd = notRegularFile(file_); !odd.empty()) {
    std::fprintf(stderr, "Settings store %s %s; it is not read.\n", file_.c_str(), odd.c_str());
    return;
  }
  if (!fs::exists(file_, ec)) return;
  StoreFile f;
  StoreRows rows;
  StoreResult r = f.openToRead(file_);
  if (r.ok()) r = f.load(rows);
  if (r.ok()) {
    entries_ = std::move(rows.entries);
    return;
  }
  entries_ = salvageRows(file_).entries;
  std::fprintf(stderr, "Settings store %s can't be read whole (%s); its %zu readable entries are loaded.\n",
               file_.c_str(), r.why.c_str(), entries_.size());
}

SettingsStore::~SettingsStore() {
  if (!unsaved_.empty()) saveUnsaved();
  if (failedWrites_ > 0)
    std::fprintf(stderr, "Settings store %s: %d writes of this session could not be saved.\n", file_.c_str(),
                 failedWrites_);
}

void SettingsStore::open() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // Opening a FIFO blocks for ever and a device reads without end: only regular files.
  if (const std::string odd = notRegularFile(file_); !odd.empty()) {
    mayWriteBack_ = false;
    failing_ = true;
    std::fprintf(stderr, "Settings store %s %s; this session's progress is kept in memory only.\n",
                 file_.c_str(), odd.c_str());
    return;
  }
  const auto giveUp = std::chrono::steady_clock::now() + kBusyWait;
  for (;;) {
    auto db = std::make_unique<Db>();
    StoreRows rows;
    StoreResult r = db->file.open(file_, false);
    if (r.ok()) r = db->file.load(rows);
    if (r.ok()) {
      db_ = std::move(db);
      entries_ = std::move(rows.entries);
      if (rows.skipped > 0)
        std::fprintf(stderr,
                     "Settings store %s: %d entries that can't be read were skipped; the rest is loaded.\n",
                     file_.c_str(), rows.skipped);
      return;
    }
    db.reset();
    if (r.trouble == StoreTrouble::Busy && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    if (r.trouble == StoreTrouble::Damaged) return openWhenDamaged(r.why);
    return openWhenUnwritable(r.why);
  }
}

void SettingsStore::openWhenDamaged(const std::string& why) {
  const fs::path aside = moveAside(file_);
  entries_ = salvageRows(aside.empty() ? file_ : aside).entries;
  if (aside.empty()) {
    mayWriteBack_ = false;
    failing_ = true;
    std::fprintf(
        stderr,
        "Settings store %s is damaged (%s) and could not be moved aside; its %zu readable entries are "
        "used and this session's progress is kept in memory only.\n",
        file_.c_str(), why.c_str(), entries_.size());
    return;
  }
  std::fprintf(
      stderr,
      "Settings store %s was damaged (%s): %zu readable entries were copied into a fresh store and the "
      "damaged file was moved to %s.\n",
      file_.c_str(), why.c_str(), entries_.size(), aside.c_str());
  for (const auto& [key, value] : entries_) unsaved_.insert(key);
  saveUnsaved();
}

void SettingsStore::openWhenUnwritable(const std::string& why) {
  failing_ = true;
  std::error_code ec;
  if (!fs::exists(file_, ec)) {
    std::fprintf(
        stderr,
        "Settings store %s can't be created (%s); progress is kept in memory and saved when it can be.\n",
        file_.c_str(), why.c_str());
    return;
  }
  StoreFile readOnly;
  StoreRows rows;
  StoreResult r = readOnly.open(file_, true);
  if (r.ok()) r = readOnly.load(rows);
  // A store in write-ahead mode can't be opened on a read-only file system with its log
  // beside it; a copy elsewhere can. (One another program has locked is left to it.)
  if (!r.ok() && r.trouble != StoreTrouble::Busy && !(rows = salvageRows(file_)).entries.empty()) {
    entries_ = std::move(rows.entries);
    mayWriteBack_ = false;
    std::fprintf(stderr,
                 "Settings store %s can't be written or opened (%s); its %zu readable entries are loaded and "
                 "this session's progress is kept in memory only.\n",
                 file_.c_str(), why.c_str(), entries_.size());
    return;
  }
  if (r.ok()) {
    entries_ = std::move(rows.entries);
    std::fprintf(
        stderr,
        "Settings store %s can't be written (%s); its progress is loaded, kept in memory and written back "
        "when the store can be written again.\n",
        file_.c_str(), why.c_str());
    return;
  }
  // Progress made now must never replace progress that could not be read.
  mayWriteBack_ = false;
  std::fprintf(
      stderr,
      "Settings store %s can't be read (%s); it is left as it is and this session's progress is kept in "
      "memory only.\n",
      file_.c_str(), why.c_str());
}

void SettingsStore::settle() {
  if (db_) db_->file.settle();
}

bool SettingsStore::saveUnsaved() {
  if (!mayWriteBack_) return false;
  StoreResult r;
  if (!db_) {
    auto db = std::make_unique<Db>();
    r = db->file.open(file_, false);
    if (r.ok()) db_ = std::move(db);
  }
  if (db_) r = db_->file.write(entries_, unsaved_);
  if (!r.ok()) {
    // A fresh connection next time: one that met an I/O error may not recover by itself.
    if (r.trouble != StoreTrouble::Busy) db_.reset();
    sayFailed(r.why);
    return false;
  }
  unsaved_.clear();
  if (failing_) {
    const std::string failed =
        failedWrites_ > 0 ? " (" + std::to_string(failedWrites_) + " writes had failed)" : std::string();
    std::fprintf(stderr,
                 "Settings store %s can be written again; the progress kept in memory was written back%s.\n",
                 file_.c_str(), failed.c_str());
    failing_ = false;
    failedWrites_ = 0;
  }
  return true;
}

fs::path defaultDataDir(const std::string& appName) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / appName;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / appName;
  return fs::current_path() / appName;
}

}  // namespace eng
