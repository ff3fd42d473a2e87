#pragma once
// The analytics front: hands dot events to the platform instance's event caller.
#include <optional>
#include <string>
#include <vector>

#include "sdk/capabilities.h"

namespace Umbrix {

class ShuShu {
 public:
  explicit ShuShu(IShuShuDotEventCaller* caller) : Caller(caller) {}

  IShuShuDotEventCaller* Caller = nullptr;  // not owned; may be empty

  // The empty text counts as the integer 1; an absent text is passed on as it is.
  void DotEvent(const std::string& eventName, const std::string& field,
                const std::optional<std::string>& value);
  void DotEvent(const std::string& eventName, const std::string& field, int32_t value);
  void DotEvent(const std::string& eventName, const std::string& field, float value);
  void DotEvent(const std::string& eventName, const std::vector<DotValue>& values);
};

}  // namespace Umbrix
