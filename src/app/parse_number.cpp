/*
 * Reads command-line numbers strictly and prints the complaint when one is refused. Both parsers
 * accept a text only if std::from_chars consumes all of it and the value lies between min and max,
 * both included.
 */
#include "app/parse_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  // "42x" fails because reading stops at the x; " 42" and "+42" fail because from_chars skips
  // neither blanks nor a plus sign.
  if (text.empty() || ec != std::errc() || stop != end || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<double> parseNumber(std::string_view text, double min, double max) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  // from_chars does read "nan", and NaN would pass both range comparisons, hence isfinite.
  if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(v) || v < min || v > max)
    return std::nullopt;
  return v;
}

void sayBadValue(std::string_view option, std::string_view wants, std::string_view text) {
  std::fprintf(stderr, "farmcrowd: %.*s wants %.*s, got '%.*s'\n", int(option.size()), option.data(),
               int(wants.size()), wants.data(), int(text.size()), text.data());
}

}  // namespace app
