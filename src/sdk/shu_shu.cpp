/*
 * Forwards analytics events to the platform's event caller and drops them when there is none. The
 * value's type picks the overload, so numbers reach the caller as numbers and not as text.
 */
#include "sdk/shu_shu.h"

namespace Umbrix {

void ShuShu::DotEvent(const std::string& eventName, const std::string& field,
                      const std::optional<std::string>& value) {
  if (!Caller) return;
  if (value && value->empty()) {
    // The explicit int32_t selects the caller's integer overload. Testing value first keeps an
    // absent text out of this branch, so it goes on below as absent.
    Caller->ShuShuDotEvent(eventName, field, int32_t(1));
    return;
  }
  Caller->ShuShuDotEvent(eventName, field, value);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, int32_t value) {
  if (Caller) Caller->ShuShuDotEvent(eventName, field, value);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, float value) {
  if (Caller) Caller->ShuShuDotEvent(eventName, field, value);
}

void ShuShu::DotEvent(const std::string& eventName, const std::vector<DotValue>& values) {
  if (Caller) Caller->ShuShuDotEvent(eventName, values);
}

}  // namespace Umbrix
