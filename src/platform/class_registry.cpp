/*
 * Keeps one map from class name to factory, filled by registerClass and searched by the other two.
 */
#include "platform/class_registry.h"

#include <map>

namespace eng {

namespace {
std::map<std::string, ClassFactory>& classes() {
  // Built on first use, so registrations during static initialisation work in whatever order they
  // run.
  static std::map<std::string, ClassFactory> c;
  return c;
}
}  // namespace

bool registerClass(const std::string& fullName, ClassFactory factory) {
  // Registering a name again replaces its factory.
  classes()[fullName] = std::move(factory);
  return true;
}

bool classExists(const std::string& fullName) { return classes().count(fullName) > 0; }

std::unique_ptr<Reflected> createByName(const std::string& fullName, bool flag) {
  auto it = classes().find(fullName);
  return it == classes().end() ? nullptr : it->second(flag);
}

}  // namespace eng
