#include "platform/store_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/wal_checkpointer.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Per statement; the store's opening retries on top of this.
constexpr int kBusyMillis = 250;

int32_t clampTo32(int64_t v) {
  return int32_t(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> numberFromDouble(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  return int32_t(std::clamp(std::trunc(d), double(std::numeric_limits<int32_t>::min()),
                            double(std::numeric_limits<int32_t>::max())));
}

// An integer written as text, the way a hand edit or another tool may leave it.
std::optional<int32_t> numberFromText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int64_t i = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
  if (end == text.data() + text.size()) {
    if (ec == std::errc()) return clampTo32(i);
    if (ec == std::errc::result_out_of_range) return text.front() == '-' ? INT32_MIN : INT32_MAX;
  }
  const std::string copy(text);
  char* stop = nullptr;
  const double d = std::strtod(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size()) return std::nullopt;
  return numberFromDouble(d);
}

std::string columnText(sqlite3_stmt* q, int col) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, col));
  return t ? std::string(t, size_t(sqlite3_column_bytes(q, col))) : std::string();
}

// One row of (key, kind, value): kind 0 is an integer, 1 a string. False for a row that lacks
// a part or whose value can't be read as its kind. Integers are read 64-bit and held to the
// 32-bit range of the keys.
bool readRow(sqlite3_stmt* q, std::string& key, SettingsStore::Entry& value) {
  if (sqlite3_column_type(q, 0) == SQLITE_NULL || sqlite3_column_type(q, 1) != SQLITE_INTEGER) return false;
  key = columnText(q, 0);
  const int type = sqlite3_column_type(q, 2);
  if (type == SQLITE_NULL) return false;
  switch (sqlite3_column_int64(q, 1)) {
    case 0: {
      std::optional<int32_t> n;
      if (type == SQLITE_INTEGER) n = clampTo32(sqlite3_column_int64(q, 2));
      if (type == SQLITE_FLOAT) n = numberFromDouble(sqlite3_column_double(q, 2));
      if (type == SQLITE_TEXT) n = numberFromText(columnText(q, 2));
      if (!n) return false;
      value = *n;
      return true;
    }
    case 1:
      value = columnText(q, 2);
      return true;
    default:
      return false;
  }
}

StoreTrouble troubleOf(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return StoreTrouble::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreTrouble::Busy;
    // A plain SQL error on the store's own statements means the file holds some other schema.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
      return StoreTrouble::Damaged;
    default:
      return StoreTrouble::Unwritable;
  }
}

bool taken(const fs::path& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

}  // namespace

StoreFile::StoreFile() = default;

StoreFile::~StoreFile() {
  checkpointer_.reset();
  sqlite3_finalize(put_);
  sqlite3_close(db_);
}

StoreResult StoreFile::fail(int rc) const {
  const char* message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  return {troubleOf(rc), message ? message : sqlite3_errstr(rc)};
}

StoreResult StoreFile::run(const char* sql) const {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? StoreResult{} : fail(rc);
}

StoreResult StoreFile::open(const fs::path& file, bool readOnly) {
  StoreResult r =
      openAs(file.string(), readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // On a read-only file system a store in write-ahead mode can't make its shared-memory file,
  // so it can't be opened at all. With no log beside it the file alone is the whole store,
  // and it can be read as a file nothing changes.
  if (readOnly && r.trouble == StoreTrouble::Unwritable && !hasLog(file)) {
    sqlite3_close(db_);
    db_ = nullptr;
    r = openImmutable(file);
  }
  return r;
}

StoreResult StoreFile::openToRead(const fs::path& file) {
  // A read-only open of a store in write-ahead mode makes its log and shared-memory files
  // beside it; with no log there the file alone is the whole store and is read as it is.
  return hasLog(file) ? openAs(file.string(), SQLITE_OPEN_READONLY) : openImmutable(file);
}

StoreResult StoreFile::openImmutable(const fs::path& file) {
  return openAs(uriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool StoreFile::hasLog(const fs::path& file) {
  fs::path wal = file;
  wal += "-wal";
  std::error_code ec;
  return fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
}

StoreResult StoreFile::openAs(const std::string& name, int flags) {
  const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
  readOnly_ = readOnly;
  if (const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyMillis);
  if (!readOnly) {
    // WAL with NORMAL sync: a commit survives the process being killed; power loss can at
    // worst lose the last commits, never corrupt the file.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
          "value)"})
      if (StoreResult r = run(sql); !r.ok()) return r;
  }
  // The full check (the quick one misses a key whose table row and index entry disagree); on a
  // store of a few pages it costs well under a millisecond. Only the single row "ok" passes.
  sqlite3_stmt* check = nullptr;
  if (const int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr); rc != SQLITE_OK)
    return fail(rc);
  std::vector<std::string> answer;
  int rc;
  while ((rc = sqlite3_step(check)) == SQLITE_ROW) answer.push_back(columnText(check, 0));
  sqlite3_finalize(check);
  if (rc != SQLITE_DONE) return fail(rc);
  if (answer != std::vector<std::string>{"ok"})
    return {StoreTrouble::Damaged,
            "check failed: " + (answer.empty() ? std::string("no answer") : answer[0])};
  if (readOnly) return {};
  if (const int prc = sqlite3_prepare_v2(
          db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1, &put_, nullptr);
      prc != SQLITE_OK)
    return fail(prc);
  checkpointer_ = std::make_unique<WalCheckpointer>(db_, name);
  // The first write of a session would otherwise start the log and pay for its header.
  checkpointer_->settle();
  return {};
}

std::string StoreFile::uriOf(const fs::path& file) {
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", unsigned(uint8_t(c)));
      uri += buf;
    } else {
      uri += c;
    }
  }
  return uri;
}

StoreResult StoreFile::load(StoreRows& out) {
  sqlite3_stmt* q = nullptr;
  if (const int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &q, nullptr);
      rc != SQLITE_OK) {
    // A read-only open creates nothing, so an empty file has no table yet.
    if (readOnly_ && sqlite3_table_column_metadata(db_, nullptr, "settings", nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr) != SQLITE_OK)
      return {};
    return fail(rc);
  }
  int rc;
  std::string key;
  SettingsStore::Entry value;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    if (readRow(q, key, value))
      out.entries[key] = value;
    else
      ++out.skipped;
  }
  sqlite3_finalize(q);
  return rc == SQLITE_DONE ? StoreResult{} : fail(rc);
}

StoreRows StoreFile::salvage() {
  StoreRows out;
  // A truncated file claims more pages than it has, and SQLite refuses to read it at all unless
  // the schema is declared writable; nothing is written through this read-only connection.
  run("PRAGMA writable_schema=ON");
  // A scan stops at the first unreadable page; from the other end and through the key index
  // it reaches the rows behind that page.
  for (const char* sql : {"SELECT key, kind, value FROM settings ORDER BY rowid",
                          "SELECT key, kind, value FROM settings ORDER BY rowid DESC",
                          "SELECT key, kind, value FROM settings ORDER BY key"}) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &q, nullptr) != SQLITE_OK) {
      sqlite3_finalize(q);
      continue;
    }
    std::string key;
    SettingsStore::Entry value;
    while (sqlite3_step(q) == SQLITE_ROW)
      if (readRow(q, key, value)) out.entries.emplace(key, value);
    sqlite3_finalize(q);
  }
  return out;
}

void StoreFile::settle() {
  if (checkpointer_) checkpointer_->settle();
}

StoreResult StoreFile::write(const std::map<std::string, SettingsStore::Entry>& entries,
                             const std::set<std::string>& keys) {
  if (StoreResult r = run("BEGIN IMMEDIATE"); !r.ok()) return r;
  StoreResult result;
  for (const std::string& key : keys) {
    const auto it = entries.find(key);
    if (it == entries.end()) continue;
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) {
      sqlite3_bind_int(put_, 2, 0);
      sqlite3_bind_int(put_, 3, *i);
    } else {
      const std::string& s = std::get<std::string>(it->second);
      sqlite3_bind_int(put_, 2, 1);
      sqlite3_bind_text(put_, 3, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
    }
    if (const int rc = sqlite3_step(put_); rc != SQLITE_DONE) {
      result = fail(rc);
      break;
    }
  }
  sqlite3_reset(put_);
  if (result.ok()) result = run("COMMIT");
  // A failed commit may leave the transaction open; a failed statement may already have
  // rolled it back.
  if (!result.ok() && !sqlite3_get_autocommit(db_)) run("ROLLBACK");
  return result;
}

namespace {

// The page size a database header gives, or 0 when the header holds none.
uintmax_t pageSizeOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[2] = {0, 0};
  in.seekg(16);
  if (!in.read(reinterpret_cast<char*>(b), 2)) return 0;
  const uintmax_t size = b[0] == 0 && b[1] == 1 ? 65536 : uintmax_t(b[0]) << 8 | b[1];
  return size >= 512 && (size & (size - 1)) == 0 ? size : 0;
}

}  // namespace

StoreRows salvageRows(const fs::path& file) {
  // From a copy cut to whole pages: the end of a page cut short reads as zeros, which can turn
  // a row's value into a wrong one instead of an unreadable one.
  std::error_code ec;
  static int copies = 0;
  const fs::path folder = fs::temp_directory_path(ec) /
                          ("farmcrowd-salvage-" + std::to_string(getpid()) + "-" + std::to_string(++copies));
  const fs::path copy = folder / "settings.sqlite";
  fs::create_directories(folder, ec);
  if (!ec) fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
  if (!ec) {
    fs::path wal = file, copyWal = copy;
    wal += "-wal";
    copyWal += "-wal";
    std::error_code walError;
    if (fs::exists(wal, walError))
      fs::copy_file(wal, copyWal, fs::copy_options::overwrite_existing, walError);
    if (const uintmax_t page = pageSizeOf(copy))
      fs::resize_file(copy, fs::file_size(copy, ec) / page * page, ec);
  }
  StoreRows rows;
  {
    StoreFile damaged;
    damaged.openToRead(ec ? file : copy);
    rows = damaged.salvage();
  }
  fs::remove_all(folder, ec);
  return rows;
}

std::string notRegularFile(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path f = file;
    f += suffix;
    std::error_code ec;
    const fs::file_status st = fs::status(f, ec);
    if (ec || st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular) continue;
    const char* what = st.type() == fs::file_type::directory ? "a folder"
                       : st.type() == fs::file_type::fifo    ? "a FIFO"
                       : st.type() == fs::file_type::socket  ? "a socket"
                       : st.type() == fs::file_type::block || st.type() == fs::file_type::character
                           ? "a device"
                           : "not a file";
    return std::string(*suffix ? "has a log or index that is " : "is ") + what + ", not a regular file";
  }
  return {};
}

fs::path moveAside(const fs::path& file) {
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(stamp) + (n > 1 ? "-" + std::to_string(n) : "");
    fs::path asideWal = aside, asideShm = aside;
    asideWal += "-wal";
    asideShm += "-shm";
    if (taken(asideWal) || taken(asideShm)) continue;
    // link() never replaces an existing name, so two copies of the game damaged in the same
    // second each keep their own aside file.
    if (::link(file.c_str(), aside.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    ::unlink(file.c_str());
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = file, sideAside = aside;
      side += suffix;
      sideAside += suffix;
      if (::link(side.c_str(), sideAside.c_str()) == 0) ::unlink(side.c_str());
    }
    return aside;
  }
  return {};
}

}  // namespace eng
