/*
 * Turns one host text into a code and a message string, or into nothing. The text has to be a JSON
 * object with both members, each of an accepted kind, and a type that fits 32 bits; the first
 * failed check ends the parse, so a caller never sees a half-filled message.
 */
#include "sdk/android/host_message.h"

#include <charconv>

#include "platform/json.h"

namespace sdk {

namespace {

std::optional<std::string> typeText(const eng::Json& v) {
  if (v.isString() || v.isInteger()) return v.text;
  return std::nullopt;
}

// A number keeps the text the host wrote: 1e2 stays "1e2", a long integer keeps every digit.
std::optional<std::string> msgText(const eng::Json& v) {
  if (v.isString() || v.isNumber()) return v.text;
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> parseDecimalInt32(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  const bool plus = first != last && *first == '+';
  if (plus) ++first;
  // from_chars takes a minus but no plus, so the plus is skipped by hand; without this check "+-5"
  // would read as -5.
  if (first == last || (plus && *first == '-')) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // "12a" stops before the letter, so end differs from last; 2147483648 sets ec as out of range.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<HostMessage> parseHostMessage(const std::string& data) {
  const auto doc = eng::Json::parse(data);
  if (!doc || !doc->isObject()) return std::nullopt;
  const eng::Json* type = doc->find("type");
  const eng::Json* msg = doc->find("msg");
  if (!type || !msg) return std::nullopt;
  const auto typeString = typeText(*type);
  const auto msgString = msgText(*msg);
  if (!typeString || !msgString) return std::nullopt;
  const auto code = parseDecimalInt32(*typeString);
  if (!code) return std::nullopt;
  return HostMessage{*code, *msgString};
}

}  // namespace sdk
