#pragma once
// A JSON value written by the SDK layer's byte rules, for the texts it hands a host (analytics
// records, archive records): compact, members in order; quote, backslash, \b \t \n \f \r
// escaped; every other character below 32 or above 126 as \u with four upper-case hex digits of
// its UTF-16 code unit, so the text is printable ASCII whatever it holds. Broken UTF-8 is
// written as U+FFFD, one per broken byte.
#include <string>

#include "platform/json.h"

namespace Umbrix {

std::string ToAsciiJson(const eng::Json& value);

}  // namespace Umbrix
