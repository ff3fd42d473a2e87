/*
 * Serialises a JSON value by giving its dump a string writer that emits ASCII only. That writer
 * decodes UTF-8 into code points and escapes them one at a time.
 */
#include "sdk/ascii_json.h"

#include <cstdio>

#include "platform/utf8.h"

namespace Umbrix {

namespace {

void writeUnit(std::string& out, uint32_t unit) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u%04X", unit);
  out += buf;
}

void writeEscaped(std::string& out, char32_t cp) {
  switch (cp) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
  }
  if (cp >= 32 && cp <= 126) {
    out += char(cp);
  } else if (cp < 0x10000) {
    writeUnit(out, cp);
  } else {
    // Above U+FFFF a surrogate pair is needed. U+1F600 leaves 0xF600: the top bits 0x3D give D83D,
    // the low ten bits 0x200 give DE00.
    cp -= 0x10000;
    writeUnit(out, 0xD800 + (cp >> 10));
    writeUnit(out, 0xDC00 + (cp & 0x3FF));
  }
}

void writeString(std::string& out, std::string_view utf8) {
  out += '"';
  // No increment here: nextCodePoint moves i forward itself.
  for (size_t i = 0; i < utf8.size();) writeEscaped(out, eng::nextCodePoint(utf8, i));
  out += '"';
}

}  // namespace

std::string ToAsciiJson(const eng::Json& value) { return value.dump(writeString); }

}  // namespace Umbrix
