#include "platform/checked_values.h"

#include <charconv>
#include <cmath>

namespace eng {

namespace {

std::string plain(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::optional<double> inRange(double v, double min, double max) {
  if (!std::isfinite(v) || v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || stop != end || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<double> parseNumber(std::string_view text, double min, double max) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return inRange(v, min, max);
}

std::optional<double> parseExactNumber(std::string_view text, double min, double max) {
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.size() < 3 || (digits.substr(0, 2) != "0x" && digits.substr(0, 2) != "0X"))
    return parseNumber(text, min, max);
  digits.remove_prefix(2);
  double v = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, ec] = std::from_chars(digits.data(), end, v, std::chars_format::hex);
  if (ec != std::errc() || stop != end || digits.front() == '-' || digits.front() == '+') return std::nullopt;
  return inRange(negative ? -v : v, min, max);
}

std::string WholeRange::wants() const {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string NumberRange::wants() const { return "a number from " + plain(min) + " to " + plain(max); }

std::optional<size_t> parseWord(std::string_view text, const Words& words) {
  for (size_t i = 0; i < words.size(); ++i)
    if (text == words[i]) return i;
  return std::nullopt;
}

std::string wordsWanted(const Words& words) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i)
    out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return out;
}

}  // namespace eng
