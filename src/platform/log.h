#pragma once
// The debug log. Lines go to the world's log sink (traces, tests) and to standard error when asked.
#include <string>

namespace eng {

void debugLog(const std::string& line);

}  // namespace eng
