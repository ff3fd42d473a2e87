/*
 * Builds JSON objects whose members keep insertion order and writes them as compact ASCII text.
 * ToJson walks the members, WriteJsonString handles names and texts, and writeValue picks the form
 * for each kind of value, calling ToJson again for a nested object. Strings are decoded from UTF-8
 * first, since the escapes are written per UTF-16 unit.
 */
#include "sdk/json_object.h"

#include <cmath>
#include <cstdio>

namespace Umbrix {

namespace {

// Decodes one UTF-8 sequence at text[i]; a malformed byte reads as U+FFFD and is skipped alone.
uint32_t nextCodePoint(const std::string& text, size_t& i) {
  static constexpr uint32_t kReplacement = 0xFFFD;
  // Indexed by the number of continuation bytes.
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // shortest form only
  const uint8_t lead = uint8_t(text[i]);
  size_t extra = 0;
  uint32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  // i + extra is the sequence's last byte. With size 3, a two-byte lead at index 2 would need
  // index 3, so it is malformed.
  if (i + extra >= text.size()) {
    ++i;
    return kReplacement;
  }
  for (size_t k = 1; k <= extra; ++k) {
    const uint8_t next = uint8_t(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = cp << 6 | (next & 0x3F);
  }
  // Rejects overlong forms, values past Unicode's end and surrogates. C0 80 decodes to 0, below
  // 0x80, so each of its two bytes ends up as its own U+FFFD.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return cp;
}

void writeUnit(std::string& out, uint32_t unit) {
  // Eight bytes suffice because callers pass units below 0x10000: six characters and the
  // terminator.
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04X", unit);
  out += buf;
}

void writeEscaped(std::string& out, uint32_t cp) {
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
    // Split into a surrogate pair: U+1D11E leaves 0xD11E, whose top bits 0x34 give D834 and low
    // ten bits 0x11E give DD1E.
    cp -= 0x10000;
    writeUnit(out, 0xD800 + (cp >> 10));
    writeUnit(out, 0xDC00 + (cp & 0x3FF));
  }
}

void writeValue(std::string& out, const JsonValue& v);

}  // namespace

void WriteJsonString(std::string& out, const std::string& utf8) {
  out += '"';
  for (size_t i = 0; i < utf8.size();) writeEscaped(out, nextCodePoint(utf8, i));
  out += '"';
}

void WriteJsonFloat(std::string& out, double value) {
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  const std::string text = buf;
  out += text;
  // Keeps whole floats distinct from integers: 2 becomes 2.0, while 1e+20 already shows its kind
  // and stays unchanged.
  if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

namespace {

void writeValue(std::string& out, const JsonValue& v) {
  struct Visitor {
    std::string& out;
    void operator()(JsonNull) const { out += "null"; }
    void operator()(int32_t i) const { out += std::to_string(i); }
    void operator()(JsonFloat f) const { WriteJsonFloat(out, f.value); }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(const std::string& s) const { WriteJsonString(out, s); }
    // A null pointer is written as null. Nested objects must not form a cycle, because this
    // recursion has no other end.
    void operator()(const std::shared_ptr<JsonObject>& o) const { out += o ? o->ToJson() : "null"; }
  };
  std::visit(Visitor{out}, v);
}

}  // namespace

// Names stay unique, and replacing a value keeps its place: setting a, b, then a again writes a
// first, with the new value. The search is linear.
void JsonObject::Set(const std::string& name, JsonValue value) {
  for (auto& [n, v] : members_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  members_.emplace_back(name, std::move(value));
}

std::string JsonObject::ToJson() const {
  std::string out = "{";
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i) out += ',';
    WriteJsonString(out, members_[i].first);
    out += ':';
    writeValue(out, members_[i].second);
  }
  out += '}';
  return out;
}

}  // namespace Umbrix
