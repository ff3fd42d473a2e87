/*
 * Reads and writes go to a map in memory, and write() is the one way in for both setters. It
 * queues the write and commits at once unless a transaction is open, in which case the end of the
 * outermost scope commits the lot. commit() has the backend save the unsaved keys, then reports
 * each queued write to onWrite.
 */
#include <cstdio>

#include "platform/settings_store.h"

// The store's entries in memory, its transaction scopes and the trace of its writes, for every
// backend of its file.
namespace eng {

int32_t SettingsStore::getInt(const std::string& key, int32_t absent) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return absent;
  // A value of the other type reads as absent, though hasKey still finds it.
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : absent;
}

std::string SettingsStore::getString(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return "";
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : "";
}

bool SettingsStore::hasKey(const std::string& key) const { return entries_.count(key) > 0; }

void SettingsStore::setInt(const std::string& key, int32_t value) { write(key, value); }

void SettingsStore::setString(const std::string& key, const std::string& value) { write(key, value); }

void SettingsStore::write(const std::string& key, Entry value) {
  entries_[key] = value;
  if (!file_.empty()) unsaved_.insert(key);
  undecided_.emplace_back(key, std::move(value));
  if (depth_ == 0) commit();
}

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) { ++store_.depth_; }

SettingsStore::Transaction::~Transaction() {
  if (--store_.depth_ == 0) store_.commit();
}

void SettingsStore::commit() {
  // Keys left over from a failed save are tried again here; a memory-only store has none and
  // counts as saved.
  const bool saved = unsaved_.empty() || saveUnsaved();
  // The queue is emptied before the callbacks run, so one that writes again starts a fresh queue.
  const auto decided = std::move(undecided_);
  undecided_.clear();
  if (!saved) failedWrites_ += int(decided.size());
  if (onWrite)
    for (const auto& [key, value] : decided) onWrite(key, value, saved);
}

void SettingsStore::sayFailed(const std::string& why) {
  if (failing_) return;
  failing_ = true;
  std::fprintf(
      stderr,
      "Settings store %s can't be written (%s); progress is kept in memory and written back when the store "
      "can be written again. Later failures are only counted.\n",
      file_.c_str(), why.c_str());
}

}  // namespace eng
