// The settings store's file in a browser: one entry of the page's local storage per key,
// under the store's path as a prefix. The browser has each write before the call returns,
// so a reload or a killed tab right after finds it.
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/json.h"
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
  const std::optional<Json> saved = Json::parse(text);
  std::free(text);
  if (!saved || !saved->isObject()) return;
  for (const JsonMember& m : saved->members) {
    // Anything else was not written by the store: left out, as a key that is absent.
    const Json& value = m.value;
    int32_t n = 0;
    const char* end = value.text.data() + value.text.size();
    const auto read = std::from_chars(value.text.data(), end, n);
    if (value.isInteger() && read.ec == std::errc() && read.ptr == end)
      out[m.name] = n;
    else if (value.isString())
      out[m.name] = value.text;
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
    const Json j = std::holds_alternative<int32_t>(value) ? Json::integer(std::get<int32_t>(value))
                                                          : Json::string(std::get<std::string>(value));
    const std::string text = j.dump();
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
