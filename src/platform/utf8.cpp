/*
 * Converts between UTF-8 bytes and code points. Reading goes through decode, which reports 0 for a
 * malformed sequence; nextCodePoint turns that into U+FFFD and a one-byte step, which keeps the
 * loop in decodeUtf8 moving. appendUtf8 goes the other way.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace eng {

namespace {

// The character at text[at] into cp; its length, or 0 when none starts there.
size_t decode(std::string_view text, size_t at, char32_t& cp) {
  const uint8_t lead = uint8_t(text[at]);
  size_t extra = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07;
  } else {
    return 0;
  }
  // The last continuation byte sits at at + extra, so a sequence cut short by the end of text is
  // refused before it is read.
  if (at + extra >= text.size()) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const uint8_t next = uint8_t(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (next & 0x3F);
  }
  // Indexed by the count of continuation bytes: C0 80 gives 0, below 0x80, so this overlong form
  // is refused.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

}  // namespace

size_t utf8Length(std::string_view text, size_t at) {
  char32_t cp = 0;
  return decode(text, at, cp);
}

char32_t nextCodePoint(std::string_view text, size_t& at) {
  char32_t cp = 0;
  const size_t n = decode(text, at, cp);
  at += n ? n : 1;
  return n ? cp : kReplacementCharacter;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point uses up at least one byte, so this is enough room.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) out.push_back(nextCodePoint(text, at));
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // For example, U+20AC becomes E2 82 AC.
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | cp >> 18);
    out += char(0x80 | (cp >> 12 & 0x3F));
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace eng
