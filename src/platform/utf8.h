#pragma once
// UTF-8, read strictly: a character is the shortest form of a code point up to U+10FFFF that is
// no surrogate. Everything that reads text from outside (JSON, analytics records, drawn labels)
// decodes here, so a broken byte means the same everywhere.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length in bytes of the character that starts at text[at]; 0 when no character starts there.
size_t utf8Length(std::string_view text, size_t at);
// The code point at text[at], moving at past it; a byte that starts no character reads as
// U+FFFD and at moves past that byte alone.
char32_t nextCodePoint(std::string_view text, size_t& at);
// Every code point of text, broken bytes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// Appends the UTF-8 of a code point up to U+10FFFF.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace eng
