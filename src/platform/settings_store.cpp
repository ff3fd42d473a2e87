#include "platform/settings_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// The store's file on the desktop: one SQLite database. The entries in memory are kept by
// settings_entries.cpp, shared with the web host's backend.
namespace eng {

namespace fs = std::filesystem;

struct SettingsStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  ~Db() {
    sqlite3_finalize(put);
    sqlite3_close(db);
  }
};

namespace {

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the file and reads every entry; false when the file is not a readable store.
bool openAndLoad(const fs::path& file, SettingsStore::Db& db,
                 std::map<std::string, SettingsStore::Entry>& out, std::string& why) {
  if (sqlite3_open_v2(file.c_str(), &db.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    why = db.db ? sqlite3_errmsg(db.db) : "can't open";
    return false;
  }
  sqlite3_busy_timeout(db.db, 2000);
  // WAL with NORMAL sync: a commit survives the process being killed; power loss can at worst
  // lose the last commits, never corrupt the file. Commits stay well under a millisecond.
  if (!exec(db.db, "PRAGMA journal_mode=WAL") || !exec(db.db, "PRAGMA synchronous=NORMAL") ||
      !exec(db.db,
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") ||
      !exec(db.db, "PRAGMA quick_check")) {
    why = sqlite3_errmsg(db.db);
    return false;
  }
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db.db, "SELECT key, kind, value FROM settings", -1, &q, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db.db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (sqlite3_column_int(q, 1) == 0)
      out[key] = int32_t(sqlite3_column_int(q, 2));
    else
      out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 2)));
  }
  sqlite3_finalize(q);
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db.db);
    return false;
  }
  if (sqlite3_prepare_v2(db.db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1,
                         &db.put, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db.db);
    return false;
  }
  return true;
}

fs::path asideName(const fs::path& file) {
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  fs::path aside = file;
  aside += ".corrupt-" + std::to_string(stamp);
  return aside;
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const fs::path& file) : file_(file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  db_ = std::make_unique<Db>();
  std::string why;
  if (openAndLoad(file, *db_, entries_, why)) return;

  db_.reset();
  entries_.clear();
  const fs::path aside = asideName(file);
  fs::rename(file, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file;
    side += suffix;
    fs::path sideAside = aside;
    sideAside += suffix;
    if (fs::exists(side)) fs::rename(side, sideAside, ec);
  }
  std::fprintf(stderr,
               "Settings store %s could not be read (%s); it was moved to %s and a fresh store is used.\n",
               file.c_str(), why.c_str(), aside.c_str());
  db_ = std::make_unique<Db>();
  if (!openAndLoad(file, *db_, entries_, why)) {
    std::fprintf(stderr, "Settings store %s can't be created (%s); progress is kept in memory only.\n",
                 file.c_str(), why.c_str());
    db_.reset();
  }
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::save(const std::string& key, const Entry& value) {
  sqlite3_stmt* s = db_->put;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(s, 2, 0);
    sqlite3_bind_int(s, 3, *i);
  } else {
    const std::string& str = std::get<std::string>(value);
    sqlite3_bind_int(s, 2, 1);
    sqlite3_bind_text(s, 3, str.c_str(), int(str.size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(s) != SQLITE_DONE)
    std::fprintf(stderr, "Settings store %s: writing %s failed: %s\n", file_.c_str(), key.c_str(),
                 sqlite3_errmsg(db_->db));
}

fs::path defaultDataDir(const std::string& appName) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / appName;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / appName;
  return fs::current_path() / appName;
}

}  // namespace eng
