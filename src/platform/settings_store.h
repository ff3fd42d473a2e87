#pragma once
// The persistent key/value settings store: 32-bit ints and strings under case-sensitive keys.
// Reads come from memory; every write (or every write of one transaction scope) is committed
// to disk before the call returns. When the disk can't take a write, play goes on from memory
// and what was kept there is written back once the store can be written again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class SettingsStore {
 public:
  using Entry = std::variant<int32_t, std::string>;

  // Keeps everything in memory only (tests, benchmarks).
  SettingsStore();
  // Opens or creates the store file. A damaged file has its readable rows copied into a fresh
  // store and is moved aside (never deleted); a file that is only locked, full or read-only
  // is kept as it is. Either way one message goes to standard error.
  explicit SettingsStore(const std::filesystem::path& file);
  // Loads what the file holds and never changes it, nor anything beside it: a damaged file is
  // read from a copy elsewhere, and writes stay in memory (a dump of the store, a second copy
  // of the game on the same folder).
  struct ReadOnly {};
  SettingsStore(const std::filesystem::path& file, ReadOnly);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int32_t getInt(const std::string& key, int32_t absent = 0) const;
  void setInt(const std::string& key, int32_t value);
  std::string getString(const std::string& key) const;  // "" when absent
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;

  // Every write made while a scope lives reaches the disk together when the outermost scope
  // ends, or none does. Scopes nest.
  class Transaction {
   public:
    explicit Transaction(SettingsStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    SettingsStore& store_;
  };

  // A quiet moment between frames (a scene change: the end of a match or a menu visit): the
  // backend may fold its log into its file now, which a write during play would wait for.
  void settle();

  const std::map<std::string, Entry>& entries() const { return entries_; }
  const std::filesystem::path& file() const { return file_; }  // empty for memory-only stores
  struct Db;                                                   // the open store file of the host
  // Writes kept in memory that the disk has not taken yet.
  size_t unsavedKeys() const { return unsaved_.size(); }

  // Called for every write once its commit is decided, with whether the disk took it.
  std::function<void(const std::string& key, const Entry& value, bool saved)> onWrite;

 private:
  void write(const std::string& key, Entry value);
  void commit();
  void sayFailed(const std::string& why);
  // Each host's store backend defines the constructors, the destructor and this: it writes
  // every unsaved key in one commit and says whether the file took them.
  bool saveUnsaved();
  // The desktop's SQLite file.
  void open();
  void openWhenDamaged(const std::string& why);
  void openWhenUnwritable(const std::string& why);

  std::map<std::string, Entry> entries_;
  std::filesystem::path file_;
  std::unique_ptr<Db> db_;
  int depth_ = 0;                                         // open transaction scopes
  std::set<std::string> unsaved_;                         // keys whose value the disk lacks
  std::vector<std::pair<std::string, Entry>> undecided_;  // writes waiting for their commit
  bool mayWriteBack_ = true;  // false when the file could not be read: never overwrite it blind
  bool failing_ = false;      // the one message about failed writes has been said
  int failedWrites_ = 0;      // writes since that message that the disk did not take
};

// Where the game keeps its store when no folder is given: $XDG_DATA_HOME/farmcrowd, else
// ~/.local/share/farmcrowd.
std::filesystem::path defaultDataDir(const std::string& appName);

}  // namespace eng
