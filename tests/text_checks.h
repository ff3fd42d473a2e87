#pragma once
// Checks on the game's texts: their length in characters and Chinese (CJK) characters in them.
#include <string_view>

namespace texts {

// Characters, not bytes: the texts are UTF-8.
inline size_t characters(std::string_view s) {
  size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A character of the CJK blocks: ideographs, their punctuation, kana and full-width forms.
inline bool hasCjk(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + size_t(k) < s.size(); ++k) c = (c << 6) | (s[i + size_t(k)] & 0x3F);
    i += size_t(length);
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF))
      return true;
  }
  return false;
}

}  // namespace texts
