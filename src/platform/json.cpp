#include "platform/json.h"

#include <cstdint>
#include <cstdio>

namespace eng {

namespace {

// Length of the well-formed UTF-8 sequence at text[i] (shortest form, no surrogates, at most
// U+10FFFF), or 0.
size_t utf8Length(std::string_view text, size_t i) {
  const uint8_t lead = uint8_t(text[i]);
  size_t extra = 0;
  uint32_t cp = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + extra >= text.size()) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const uint8_t next = uint8_t(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (next & 0x3F);
  }
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Recursive descent over one text; depth never passes kJsonMaxDepth, so neither does the stack.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool atEnd() const { return pos >= text.size(); }
  char peek() const { return atEnd() ? '\0' : text[pos]; }

  void skipSpace() {
    while (!atEnd() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
      ++pos;
  }

  bool literal(std::string_view word) {
    if (text.substr(pos, word.size()) != word) return false;
    pos += word.size();
    return true;
  }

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
      default:
        out.kind = Json::Kind::Number;
        return number(out.text);
    }
  }

  bool object(Json& out, int depth) {
    if (depth > kJsonMaxDepth) return false;
    out.kind = Json::Kind::Object;
    ++pos;
    skipSpace();
    if (peek() == '}') return ++pos, true;
    for (;;) {
      skipSpace();
      std::string name;
      if (peek() != '"' || !string(name)) return false;
      skipSpace();
      if (peek() != ':') return false;
      ++pos;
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
    if (!hex4(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t low = 0;
      if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, unit);
    return true;
  }

  bool string(std::string& out) {
    ++pos;
    while (!atEnd()) {
      const char c = text[pos];
      if (c == '"') return ++pos, true;
      if (uint8_t(c) < 0x20) return false;
      if (c == '\\') {
        ++pos;
        if (!escape(out)) return false;
        continue;
      }
      const size_t n = utf8Length(text, pos);
      if (n == 0) return false;
      out.append(text.substr(pos, n));
      pos += n;
    }
    return false;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
  bool number(std::string& out) {
    const size_t start = pos;
    auto digits = [this] {
      const size_t from = pos;
      while (isDigit(peek())) ++pos;
      return pos > from;
    };
    if (peek() == '-') ++pos;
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

void write(std::string& out, const Json& v) {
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
        write(out, v.items[i]);
      }
      out += ']';
      return;
    case Json::Kind::Object:
      out += '{';
      for (size_t i = 0; i < v.members.size(); ++i) {
        if (i) out += ',';
        writeString(out, v.members[i].name);
        out += ':';
        write(out, v.members[i].value);
      }
      out += '}';
      return;
  }
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
  // A NUL would end the text early for any reader that stops there, so the same bytes could
  // mean two different things.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  Reader reader{text};
  Json out;
  if (!reader.value(out, 0)) return std::nullopt;
  reader.skipSpace();
  if (!reader.atEnd()) return std::nullopt;
  return out;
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

bool Json::isInteger() const { return isNumber() && text.find_first_of(".eE") == std::string::npos; }

const Json* Json::find(std::string_view name) const {
  if (!isObject()) return nullptr;
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (it->name == name) return &it->value;
  return nullptr;
}

std::string Json::dump() const {
  std::string out;
  write(out, *this);
  return out;
}

}  // namespace eng
