#pragma once
// Helpers for tests of the settings store file: fresh folders, raw access to a store file that
// bypasses the store (and any test VFS), damaging files, counting aside files.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace storetest {

namespace fs = std::filesystem;

inline fs::path freshDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("farmcrowd-store-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Runs SQL on the file through the real VFS; rows of the last statement as text.
inline std::vector<std::vector<std::string>> raw(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::vector<std::string>> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int n, char** values, char**) {
          auto& r = *static_cast<std::vector<std::vector<std::string>>*>(out);
          r.emplace_back();
          for (int i = 0; i < n; ++i) r.back().push_back(values[i] ? values[i] : "NULL");
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(db);
  return rows;
}

// Every key and its value text, as the file holds them now.
inline std::map<std::string, std::string> rawEntries(const fs::path& file) {
  std::map<std::string, std::string> out;
  for (const auto& row : raw(file, "SELECT key, value FROM settings"))
    if (row.size() == 2) out[row[0]] = row[1];
  return out;
}

inline bool rawCheckOk(const fs::path& file) {
  return raw(file, "PRAGMA integrity_check") == std::vector<std::vector<std::string>>{{"ok"}};
}

inline void overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(at);
  f.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::vector<fs::path> asides(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      out.push_back(e.path());
  }
  return out;
}

}  // namespace storetest
