#pragma once
// Command-line numbers: the whole text must be one finite number inside the option's range;
// anything else reads as nothing, and the caller names the option and the text
// (sayBadValue) and exits with status 2.
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// A whole number in decimal, like "42" or "-3".
std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max);
// A decimal number, like "2.5" or "1e3"; never "nan" or "inf".
std::optional<double> parseNumber(std::string_view text, double min, double max);

// "farmcrowd: OPTION wants WANTS, got 'TEXT'" on standard error.
void sayBadValue(std::string_view option, std::string_view wants, std::string_view text);

}  // namespace app
