// The settings store's file in a browser: one entry of the page's local storage per key,
// under the store's path as a prefix. The browser has each write before the call returns,
// so a reload or a killed tab right after finds it.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/settings_store.h"

extern "C" {
char* fc_store_load(const char* prefix);
int fc_store_save(const char* prefix, const char* key, const char* json);
}

namespace eng {

struct SettingsStore::Db {
  std::string prefix;
};

namespace {

void load(const std::string& prefix, std::map<std::string, SettingsStore::Entry>& out) {
  char* text = fc_store_load(prefix.c_str());
  const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  if (!saved.is_object()) return;
  for (const auto& [key, value] : saved.items()) {
    // Anything else was not written by the store: left out, as a key that is absent.
    if (value.is_number_integer() && value.get<int64_t>() == value.get<int32_t>())
      out[key] = value.get<int32_t>();
    else if (value.is_string())
      out[key] = value.get<std::string>();
  }
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) {
  db_ = std::make_unique<Db>();
  db_->prefix = file.string() + "/";
  load(db_->prefix, entries_);
}

SettingsStore::SettingsStore(const std::filesystem::path& file, ReadOnly) : SettingsStore(file) {
  mayWriteBack_ = false;
}

SettingsStore::~SettingsStore() = default;

// Every write is already in the page's storage: there is no log to fold back.
void SettingsStore::settle() {}

// One storage entry per key: the keys of one transaction scope reach the page one by one.
bool SettingsStore::saveUnsaved() {
  if (!mayWriteBack_) return false;
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    const Entry& value = entries_.at(*it);
    const nlohmann::json j = std::holds_alternative<int32_t>(value)
                                 ? nlohmann::json(std::get<int32_t>(value))
                                 : nlohmann::json(std::get<std::string>(value));
    const std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!fc_store_save(db_->prefix.c_str(), it->c_str(), text.c_str())) {
      sayFailed("the page's storage refused it");
      return false;
    }
    it = unsaved_.erase(it);
  }
  failing_ = false;
  return true;
}

}  // namespace eng
