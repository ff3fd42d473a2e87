#include "platform/message.h"

#include <map>
#include <unordered_map>

namespace eng {

namespace {
using Table = std::unordered_map<std::type_index, std::map<std::string, MessageHandler, std::less<>>>;
Table& table() {
  static Table t;
  return t;
}
}  // namespace

bool registerMessageHandler(std::type_index type, const std::string& name, MessageHandler handler) {
  table()[type][name] = std::move(handler);
  return true;
}

const MessageHandler* findMessageHandler(std::type_index type, const std::string& name) {
  auto t = table().find(type);
  if (t == table().end()) return nullptr;
  auto h = t->second.find(name);
  return h == t->second.end() ? nullptr : &h->second;
}

}  // namespace eng
