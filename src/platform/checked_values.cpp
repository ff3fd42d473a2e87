/*
 * Parses outside text strictly and words the matching "wanted" messages. The number parsers strip
 * one leading minus, hand the bare digits to digitsToDouble and pass the signed result through
 * inRange; integers go straight to from_chars. A failure at any step gives nothing, never a
 * partial value.
 */
#include "platform/checked_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

std::string plain(double v) {
  std::string s = std::to_string(v);
  // to_string writes six decimals, so 2.500000 becomes 2.5 and 3.000000 becomes "3." and then 3.
  // The point stops the trimming, so 100 keeps its zeros.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// The digits of a number, decimal or (hex) hexadecimal without its "0x", and nothing more.
// Floating-point from_chars is missing from the web build's C++ library; strtod stands in
// there, held to the same texts (no sign, space or prefix of its own).
std::optional<double> digitsToDouble(std::string_view text, bool hex) {
  // Callers have already taken off one minus, so a second sign, as in "--5", must fail here.
  if (text.empty() || text.front() == '+' || text.front() == '-' || text.front() == ' ') return std::nullopt;
#if defined(__GLIBCXX__)
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] =
      std::from_chars(text.data(), end, v, hex ? std::chars_format::hex : std::chars_format::general);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return v;
#else
  // strtod would read "0x10" as 16 by itself, while the decimal from_chars stops at the x.
  if (!hex && text.find_first_of("xXpP") != std::string_view::npos) return std::nullopt;
  const std::string copy = (hex ? "0x" : "") + std::string(text);
  char* stop = nullptr;
  const double v = std::strtod(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size()) return std::nullopt;
  return v;
#endif
}

std::optional<double> inRange(double v, double min, double max) {
  // The finite check is needed for NaN, which compares false with both limits and would pass them.
  if (!std::isfinite(v) || v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  // "42a" stops before the end and fails; a value too big for 64 bits fails through ec, even when
  // the range is the widest.
  if (text.empty() || ec != std::errc() || stop != end || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<double> parseNumber(std::string_view text, double min, double max) {
  const bool negative = !text.empty() && text.front() == '-';
  const auto v = digitsToDouble(text.substr(negative ? 1 : 0), false);
  return v ? inRange(negative ? -*v : *v, min, max) : std::nullopt;
}

std::optional<double> parseExactNumber(std::string_view text, double min, double max) {
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = text.substr(negative ? 1 : 0);
  // At least one character must follow the prefix; a bare "0x" goes to parseNumber, which refuses
  // it.
  if (digits.size() < 3 || (digits.substr(0, 2) != "0x" && digits.substr(0, 2) != "0X"))
    return parseNumber(text, min, max);
  // "-0x1.8p+1" arrives here as "1.8p+1", which is 1.5 times 2, and returns as -3.
  const auto v = digitsToDouble(digits.substr(2), true);
  return v ? inRange(negative ? -*v : *v, min, max) : std::nullopt;
}

std::string WholeRange::wants() const {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string NumberRange::wants() const { return "a number from " + plain(min) + " to " + plain(max); }

std::optional<size_t> parseWord(std::string_view text, const Words& words) {
  // The match is exact, including case, and the first of equal words wins.
  for (size_t i = 0; i < words.size(); ++i)
    if (text == words[i]) return i;
  return std::nullopt;
}

std::string wordsWanted(const Words& words) {
  std::string out;
  // The last separator is " or ", so a, b, c reads "a, b or c"; a single word gets none.
  for (size_t i = 0; i < words.size(); ++i)
    out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return out;
}

}  // namespace eng
