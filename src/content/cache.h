#pragma once
// One shared instance per generated asset, so equal things share a pointer and draw instanced.
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace content {

// Returns the item stored under key, making it on first use. Scenes may be prepared on a
// background thread, so the map is locked; make runs unlocked so it may use other cached items.
template <class Ref>
Ref cached(const std::string& key, const std::function<Ref()>& make) {
  static std::mutex mutex;
  static std::map<std::string, Ref> items;
  {
    std::lock_guard lock(mutex);
    if (auto it = items.find(key); it != items.end()) return it->second;
  }
  Ref made = make();
  std::lock_guard lock(mutex);
  return items.emplace(key, std::move(made)).first->second;
}

}  // namespace content
