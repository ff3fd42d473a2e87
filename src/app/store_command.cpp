// The input script's "store <key> <integer>": writes one integer of the settings store, so a
// script can set up the state it shows (a screenshot of a locked achievement, a bug report).
// The integer is a 32-bit whole number, checked when the script is loaded.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "platform/checked_values.h"
#include "platform/input_script.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace {

constexpr eng::WholeRange kStoreInt{INT32_MIN, INT32_MAX};

std::optional<std::pair<std::string, int32_t>> keyAndValue(const std::string& text) {
  std::istringstream in(text);
  std::string key, value, more;
  in >> key >> value >> more;
  const auto v = kStoreInt.parse(value);
  if (key.empty() || !v || !more.empty()) return std::nullopt;
  return std::pair(key, int32_t(*v));
}

const bool kRegistered = [] {
  eng::InputScript::addCommand(
      "store",
      [](eng::World& w, const std::string& text) {
        const auto [key, value] = *keyAndValue(text);
        w.settings().setInt(key, value);
      },
      [](const std::string& text) {
        return keyAndValue(text) ? std::string() : "store wants a key and " + kStoreInt.wants();
      });
  return true;
}();

}  // namespace
