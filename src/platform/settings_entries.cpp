#include "platform/settings_store.h"

// The store's entries in memory, for every backend of its file.
namespace eng {

int32_t SettingsStore::getInt(const std::string& key, int32_t absent) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return absent;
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
  if (db_) save(key, value);
  if (onWrite) onWrite(key, value);
}

}  // namespace eng
