/*
 * Keeps the message handlers in one table, by behaviour type and then by name; registration fills
 * it, and sending or checking a name reads it.
 */
#include "platform/message.h"

#include <map>
#include <unordered_map>

namespace eng {

namespace {
using Table = std::unordered_map<std::type_index, std::map<std::string, MessageHandler, std::less<>>>;
Table& table() {
  // Built on first use, because registrations run during static initialisation, when a global
  // table might not exist yet.
  static Table t;
  return t;
}
}  // namespace

bool registerMessageHandler(std::type_index type, Message name, MessageHandler handler) {
  // Registering the same type and name again replaces the earlier handler.
  table()[type][std::string(name.name())] = std::move(handler);
  return true;
}

const MessageHandler* findMessageHandler(std::type_index type, Message name) {
  auto t = table().find(type);
  if (t == table().end()) return nullptr;
  auto h = t->second.find(name.name());
  return h == t->second.end() ? nullptr : &h->second;
}

std::optional<Message> Message::handled(std::string_view name) {
  // The result points at the table's own key, so it doesn't depend on the caller's text staying
  // alive.
  for (const auto& [type, handlers] : table())
    if (auto h = handlers.find(name); h != handlers.end()) return Message(Known{}, h->first.c_str());
  return std::nullopt;
}

}  // namespace eng
