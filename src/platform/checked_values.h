#pragma once
// Numbers and words read from outside (the command line, recorded sessions, input scripts,
// balancing runs' files), checked one way everywhere: the whole text must be one finite
// number inside the range, or one of the listed words. Anything else reads as nothing, and
// the reader names the place and what was wanted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A whole number in decimal, like "42" or "-3".
std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max);
// A decimal number, like "2.5" or "1e3"; never "nan" or "inf".
std::optional<double> parseNumber(std::string_view text, double min, double max);
// A number in C's hexadecimal float form ("0x1.8p+1", as the session recorder writes it) or in
// decimal; never "nan" or "inf".
std::optional<double> parseExactNumber(std::string_view text, double min, double max);

struct WholeRange {
  int64_t min = 0;
  int64_t max = 0;
  std::optional<int64_t> parse(std::string_view text) const { return parseInteger(text, min, max); }
  std::string wants() const;  // "a whole number from MIN to MAX"
};

struct NumberRange {
  double min = 0;
  double max = 0;
  std::optional<double> parse(std::string_view text) const { return parseNumber(text, min, max); }
  std::string wants() const;  // "a number from MIN to MAX"
};

// The index of text among words, or nothing.
using Words = std::vector<std::string>;
std::optional<size_t> parseWord(std::string_view text, const Words& words);
std::string wordsWanted(const Words& words);  // "off or sim", "a, b or c"

}  // namespace eng
