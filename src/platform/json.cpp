/*
 * Turns text into a tree of Json values and back again. For parsing, one Reader moves a single
 * position forward through the text: value() chooses a branch by the next character, and object()
 * and array() call it again for what they hold. A false from any step passes straight up and ends
 * the parse, so no half-read tree reaches the caller. Writing walks the tree the same way,
 * carrying the string writer down to every level. Numbers stay text inside the tree, so a parsed
 * number is written back exactly as it was read.
 */
#include "platform/json.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/utf8.h"

namespace eng {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Recursive descent over one text; depth never passes kJsonMaxDepth, so neither does the stack.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool atEnd() const { return pos >= text.size(); }
  // The NUL returned at the end can't be mistaken for input, because parse() refuses any text
  // holding one.
  char peek() const { return atEnd() ? '\0' : text[pos]; }

  void skipSpace() {
    while (!atEnd() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
      ++pos;
  }

  // Near the end substr gives a shorter view, which simply fails to match. What follows the word
  // isn't looked at: in "truex" the x is left for the caller, which finds no comma, bracket or end
  // there and refuses it.
  bool literal(std::string_view word) {
    if (text.substr(pos, word.size()) != word) return false;
    pos += word.size();
    return true;
  }

  // Expects out to be freshly made, since the branches for null and false rely on its default kind
  // and flag. The depth is the number of containers already open, so a value at the top gets 0 and
  // the outermost array or object becomes 1.
  bool value(Json& out, int depth) {
    skipSpace();
    switch (peek()) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return array(out, depth + 1);
      case '"':
        out.kind = Json::Kind::String;
        return string(out.text);
      case 't':
        out.kind = Json::Kind::Bool, out.flag = true;
        return literal("true");
      case 'f':
        out.kind = Json::Kind::Bool;
        return literal("false");
      case 'n':
        return literal("null");
      // Everything else lands here, the end of the text included; number() refuses it when there
      // is no digit.
      default:
        out.kind = Json::Kind::Number;
        return number(out.text);
    }
  }

  bool object(Json& out, int depth) {
    // Checked before anything inside is read: level 512 is accepted and level 513 ends the parse.
    if (depth > kJsonMaxDepth) return false;
    out.kind = Json::Kind::Object;
    ++pos;
    skipSpace();
    if (peek() == '}') return ++pos, true;
    for (;;) {
      skipSpace();
      std::string name;
      // This also refuses a comma before the closing brace, as in {"a":1,}, because a name must
      // follow each comma.
      if (peek() != '"' || !string(name)) return false;
      skipSpace();
      if (peek() != ':') return false;
      ++pos;
      // The member goes in first so that its value is read in place. The reference stays good
      // during the nested read, which only grows the new member's own vectors. Repeated names are
      // all kept, and find() chooses among them.
      out.members.push_back(JsonMember{std::move(name), Json{}});
      if (!value(out.members.back().value, depth)) return false;
      skipSpace();
      if (peek() == '}') return ++pos, true;
      if (peek() != ',') return false;
      ++pos;
    }
  }

  bool array(Json& out, int depth) {
    if (depth > kJsonMaxDepth) return false;
    out.kind = Json::Kind::Array;
    ++pos;
    skipSpace();
    if (peek() == ']') return ++pos, true;
    for (;;) {
      out.items.emplace_back();
      // In [1,] the value after the comma starts at the bracket, fails as a number and so refuses
      // the text.
      if (!value(out.items.back(), depth)) return false;
      skipSpace();
      if (peek() == ']') return ++pos, true;
      if (peek() != ',') return false;
      ++pos;
    }
  }

  bool hex4(uint32_t& unit) {
    if (pos + 4 > text.size()) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[pos++];
      // Setting bit 0x20 turns A-F into a-f, so one range test serves both cases; "00E9" gives
      // 0xE9.
      const int d = isDigit(c)                               ? c - '0'
                    : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                             : -1;
      if (d < 0) return false;
      unit = unit << 4 | uint32_t(d);
    }
    return true;
  }

  bool escape(std::string& out) {
    if (atEnd()) return false;
    const char c = text[pos++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    uint32_t unit = 0;
    // A low surrogate can't come first, as it means nothing without the high one before it.
    if (!hex4(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t low = 0;
      if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, unit);
    return true;
  }

  // Starts on the opening quote and ends past the closing one. Characters are appended to out, so
  // callers pass an empty string.
  bool string(std::string& out) {
    ++pos;
    while (!atEnd()) {
      const char c = text[pos];
      if (c == '"') return ++pos, true;
      // Control characters must be written as escapes. The cast matters where char is signed:
      // bytes from 0x80 up would otherwise be negative and be refused here.
      if (uint8_t(c) < 0x20) return false;
      if (c == '\\') {
        ++pos;
        if (!escape(out)) return false;
        continue;
      }
      // A whole UTF-8 sequence is checked and copied at once, so its later bytes are never taken
      // for characters of their own.
      const size_t n = utf8Length(text, pos);
      if (n == 0) return false;
      out.append(text.substr(pos, n));
      pos += n;
    }
    // The text ended before the closing quote.
    return false;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
  bool number(std::string& out) {
    const size_t start = pos;
    // Skips a run of digits and tells whether there was at least one, which the whole part, the
    // fraction and the exponent each need.
    auto digits = [this] {
      const size_t from = pos;
      while (isDigit(peek())) ++pos;
      return pos > from;
    };
    if (peek() == '-') ++pos;
    // A leading zero stands alone: "01" stops after the 0, and the 1 left behind makes the caller
    // refuse the text.
    if (peek() == '0') {
      ++pos;
    } else if (!digits()) {
      return false;
    }
    if (peek() == '.') {
      ++pos;
      if (!digits()) return false;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos;
      if (peek() == '+' || peek() == '-') ++pos;
      if (!digits()) return false;
    }
    out.assign(text.substr(start, pos - start));
    return true;
  }
};

void writeString(std::string& out, std::string_view s) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = uint8_t(s[i]);
    if (c >= 0x80) {
      const size_t n = utf8Length(s, i);
      // Only one byte is skipped for a malformed sequence, so reading picks up again at the next
      // byte and a valid character there is kept.
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

// The parameter hides the writeString above, so names and strings both go through the writer the
// caller chose.
void write(std::string& out, const Json& v, Json::StringWriter writeString) {
  switch (v.kind) {
    case Json::Kind::Null:
      out += "null";
      return;
    case Json::Kind::Bool:
      out += v.flag ? "true" : "false";
      return;
    case Json::Kind::Number:
      out += v.text;
      return;
    case Json::Kind::String:
      writeString(out, v.text);
      return;
    case Json::Kind::Array:
      out += '[';
      for (size_t i = 0; i < v.items.size(); ++i) {
        if (i) out += ',';
        write(out, v.items[i], writeString);
      }
      out += ']';
      return;
    case Json::Kind::Object:
      out += '{';
      for (size_t i = 0; i < v.members.size(); ++i) {
        if (i) out += ',';
        writeString(out, v.members[i].name);
        out += ':';
        write(out, v.members[i].value, writeString);
      }
      out += '}';
      return;
  }
}

// Digits are the fewest that read back as v; the point sits among them from 1e-4 up to 1e15,
// an exponent of at least two digits takes over outside that.
std::string realText(double v) {
  // Zero compares equal to minus zero, so the sign bit has to be asked for.
  if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
  char buf[40];
  // Tries one significant digit, then two and so on. Seventeen are enough to identify any double,
  // so the loop ends with a text that reads back exactly.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  // buf is [-]d[.ddd]e(+|-)xx
  std::string_view text = buf;
  std::string out;
  if (text[0] == '-') out += '-', text.remove_prefix(1);
  const size_t e = text.find('e');
  std::string significant(text.substr(0, e));
  std::erase(significant, '.');
  const int k = int(significant.size());
  // The exponent counts from the first digit, hence the 1 added: 2.5e+00 gives the digits "25"
  // with n = 1.
  const int n = std::atoi(text.data() + e + 1) + 1;  // digits before the point
  // All digits lie before the point, so zeros fill the gap: 1200 has "12" and n = 4 and becomes
  // 1200.0.
  if (k <= n && n <= 15) {
    out += significant + std::string(size_t(n - k), '0') + ".0";
  } else if (0 < n && n <= 15) {
    // The point falls among the digits: "25" with n = 1 becomes 2.5.
    out += significant.substr(0, size_t(n)) + "." + significant.substr(size_t(n));
  } else if (-4 < n && n <= 0) {
    // Zeros go between the point and the digits: 1e-04 has n = -3 and becomes 0.0001, while 1e-05
    // has n = -4 and keeps its exponent.
    out += "0." + std::string(size_t(-n), '0') + significant;
  } else {
    out += significant.substr(0, 1);
    if (k > 1) out += "." + significant.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%+03d", n - 1);
    out += exponent;
  }
  return out;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
  // A NUL would end the text early for any reader that stops there, so the same bytes could
  // mean two different things.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  Reader reader{text};
  Json out;
  if (!reader.value(out, 0)) return std::nullopt;
  // One value may be followed by white space only, so "1 2" is refused here.
  reader.skipSpace();
  if (!reader.atEnd()) return std::nullopt;
  return out;
}

Json Json::boolean(bool b) {
  Json v;
  v.kind = Kind::Bool;
  v.flag = b;
  return v;
}

Json Json::integer(long long n) {
  Json v;
  v.kind = Kind::Number;
  v.text = std::to_string(n);
  return v;
}

Json Json::real(double value) {
  Json v;
  // JSON has no text for infinity or NaN, so v goes back as the Null it started as.
  if (!std::isfinite(value)) return v;
  v.kind = Kind::Number;
  v.text = realText(value);
  return v;
}

Json Json::string(std::string s) {
  Json v;
  v.kind = Kind::String;
  v.text = std::move(s);
  return v;
}

Json Json::array(std::vector<Json> elements) {
  Json v;
  v.kind = Kind::Array;
  v.items = std::move(elements);
  return v;
}

Json Json::object(std::vector<JsonMember> members) {
  Json v;
  v.kind = Kind::Object;
  v.members = std::move(members);
  return v;
}

// Judges the spelling, not the value: "-5" passes and "1e3" doesn't. It says nothing about whether
// the number fits an integer type.
bool Json::isInteger() const { return isNumber() && text.find_first_of(".eE") == std::string::npos; }

// Searches from the back so that the last of several equal names wins. The pointer leads into
// members, so adding a member can leave it dangling.
const Json* Json::find(std::string_view name) const {
  if (!isObject()) return nullptr;
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (it->name == name) return &it->value;
  return nullptr;
}

void Json::set(std::string_view name, Json value) {
  for (JsonMember& m : members)
    if (m.name == name) {
      m.value = std::move(value);
      return;
    }
  members.push_back(JsonMember{std::string(name), std::move(value)});
}

std::string Json::dump() const { return dump(writeString); }

std::string Json::dump(StringWriter writeString) const {
  std::string out;
  write(out, *this, writeString);
  return out;
}

}  // namespace eng
