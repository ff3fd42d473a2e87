#pragma once
// A JSON value read from text or built by code, and written back compactly. Texts that reach the
// game from outside (host messages, archives) are read here, so the reader is strict: the whole
// text must be one value with only white space around it, strings must be valid UTF-8, a text
// holding a NUL byte is refused, and nesting deeper than kJsonMaxDepth is refused before it can
// exhaust the stack of any code that walks the value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Arrays and objects nested inside each other, counting the outermost one.
inline constexpr int kJsonMaxDepth = 512;

struct JsonMember;

struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind kind = Kind::Null;
  bool flag = false;                // the value of a Bool
  std::string text;                 // a String's characters, a Number's own text
  std::vector<Json> items;          // an Array's elements
  std::vector<JsonMember> members;  // an Object's members, in text order

  // Nothing when the text is not exactly one JSON value or breaks one of the rules above.
  static std::optional<Json> parse(std::string_view text);

  static Json boolean(bool b);
  static Json integer(long long n);
  // The shortest text that reads back as v, always with a fraction or an exponent so that it
  // reads as a real number: 0.0, 2.5, 0.0001, 1e-05, 1e+15. Null when v is not finite.
  static Json real(double v);
  static Json string(std::string s);
  static Json array(std::vector<Json> elements);
  static Json object(std::vector<JsonMember> members);

  bool isString() const { return kind == Kind::String; }
  bool isNumber() const { return kind == Kind::Number; }
  bool isArray() const { return kind == Kind::Array; }
  bool isObject() const { return kind == Kind::Object; }
  // A number without fraction or exponent.
  bool isInteger() const;

  // The member of that name, the last one when a text repeats it; null when absent or not an object.
  const Json* find(std::string_view name) const;
  // Replaces the value of the member of that name in its place, else appends the member.
  void set(std::string_view name, Json value);

  // Writes one string, quotes included, for a text of other byte rules (see dump).
  using StringWriter = void (*)(std::string& out, std::string_view s);

  // No spaces or line breaks; numbers as their own text; characters above 126 kept as UTF-8,
  // malformed UTF-8 replaced by U+FFFD.
  std::string dump() const;
  // The same, with every string and member name written by writeString.
  std::string dump(StringWriter writeString) const;
};

struct JsonMember {
  std::string name;
  Json value;
};

}  // namespace eng
