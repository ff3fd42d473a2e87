#pragma once
// The persistent key/value settings store: 32-bit ints and strings under case-sensitive keys.
// Reads come from memory; every write is committed to disk before the call returns.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace eng {

class SettingsStore {
 public:
  using Entry = std::variant<int32_t, std::string>;

  // Keeps everything in memory only (tests, benchmarks).
  SettingsStore();
  // Opens or creates the store file. A file that can't be read is moved aside (never deleted),
  // a message naming both files goes to standard error, and a fresh store is used.
  explicit SettingsStore(const std::filesystem::path& file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int32_t getInt(const std::string& key, int32_t absent = 0) const;
  void setInt(const std::string& key, int32_t value);
  std::string getString(const std::string& key) const;  // "" when absent
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;

  const std::map<std::string, Entry>& entries() const { return entries_; }
  const std::filesystem::path& file() const { return file_; }  // empty for memory-only stores
  struct Db;                                                   // the open database file

  // Called after every write with the key and the new value (for traces).
  std::function<void(const std::string& key, const Entry& value)> onWrite;

 private:
  void write(const std::string& key, Entry value);
  // Commits one entry to the file; each host's store backend defines it with the file's Db.
  void save(const std::string& key, const Entry& value);
  std::map<std::string, Entry> entries_;
  std::filesystem::path file_;
  std::unique_ptr<Db> db_;
};

// Where the game keeps its store when no folder is given: $XDG_DATA_HOME/farmcrowd, else
// ~/.local/share/farmcrowd.
std::filesystem::path defaultDataDir(const std::string& appName);

}  // namespace eng
