#include "sdk/android/host_message.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace sdk {

namespace {

std::optional<std::string> typeText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return v.dump();
  return std::nullopt;
}

std::optional<std::string> msgText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return v.dump();
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> parseDecimalInt32(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  const bool plus = first != last && *first == '+';
  if (plus) ++first;
  if (first == last || (plus && *first == '-')) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<HostMessage> parseHostMessage(const std::string& data) {
  const nlohmann::json doc = nlohmann::json::parse(data, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto type = doc.find("type");
  const auto msg = doc.find("msg");
  if (type == doc.end() || msg == doc.end()) return std::nullopt;
  const auto typeString = typeText(*type);
  const auto msgString = msgText(*msg);
  if (!typeString || !msgString) return std::nullopt;
  const auto code = parseDecimalInt32(*typeString);
  if (!code) return std::nullopt;
  return HostMessage{*code, *msgString};
}

}  // namespace sdk
