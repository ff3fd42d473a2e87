#pragma once
// Puts a world on a store file and records what the file held each time a write was
// acknowledged, so a test can tell whether a step that writes several keys reached the disk in
// one commit: a kill after the first acknowledgement must not leave half a step behind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/world.h"
#include "store_test_support.h"

namespace storetest {

class StepRecorder {
 public:
  StepRecorder(eng::World& world, const std::string& name)
      : world_(world), dir_(freshDir(name)), store_(dir_ / "settings.sqlite") {
    world_.setSettings(&store_);
    store_.onWrite = [this](const std::string& key, const eng::SettingsStore::Entry&, bool) {
      acknowledged_.push_back({key, rawEntries(store_.file())});
    };
  }
  ~StepRecorder() {
    world_.setSettings(nullptr);
    fs::remove_all(dir_);
  }

  void forget() { acknowledged_.clear(); }

  // Since the last forget(): when the first of these keys was acknowledged, the file already
  // held all of them with the values the store holds now.
  void expectOneCommit(const std::vector<std::string>& keys) const {
    for (const auto& [key, file] : acknowledged_) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
      for (const std::string& k : keys) {
        const auto it = file.find(k);
        EXPECT_TRUE(it != file.end() && it->second == valueText(k))
            << k << " not on disk when " << key << " was";
      }
      return;
    }
    ADD_FAILURE() << "none of the keys was written";
  }

 private:
  std::string valueText(const std::string& k) const {
    const auto& e = store_.entries();
    const auto it = e.find(k);
    if (it == e.end()) return "absent";
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return std::to_string(*i);
    return std::get<std::string>(it->second);
  }
  struct Acknowledged {
    std::string key;
    std::map<std::string, std::string> file;
  };
  eng::World& world_;
  fs::path dir_;
  eng::SettingsStore store_;
  std::vector<Acknowledged> acknowledged_;
};

}  // namespace storetest
