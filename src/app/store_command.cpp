// The input script's "store <key> <integer>": writes one integer of the settings store, so a
// script can set up the state it shows (a screenshot of a locked achievement, a bug report).
#include <sstream>
#include <string>

#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace {

const bool kRegistered = [] {
  eng::InputScript::addCommand("store", [](eng::World& w, const std::string& text) {
    std::istringstream in(text);
    std::string key;
    int value = 0;
    if (!(in >> key >> value)) {
      eng::debugLog("store: wants a key and an integer, got '" + text + "'");
      return;
    }
    w.settings().setInt(key, value);
  });
  return true;
}();

}  // namespace
