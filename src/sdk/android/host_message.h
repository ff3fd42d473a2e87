#pragma once
// Reading one message of the Android host: {"type":<code>,"msg":<text>}. Host texts are
// untrusted; anything else reads as no message.
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

struct HostMessage {
  int32_t type = 0;
  std::string msg;
};

// "type" is a JSON integer or a text holding a decimal 32-bit integer; "msg" is a JSON string
// or a number, read as its text.
std::optional<HostMessage> parseHostMessage(const std::string& data);

// A decimal 32-bit integer with an optional sign and nothing else.
std::optional<int32_t> parseDecimalInt32(const std::string& text);

}  // namespace sdk
