// The engine's JSON reader and writer: what it accepts, the texts it refuses (NUL bytes, nesting
// deeper than the cap, anything after the value), numbers kept as written, and writing back.
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace {

using eng::Json;

// Pins down the JSON reader and writer by sending texts through Json::parse() and values through
// dump(), in places there and back to show that nothing is lost. parse() gives an empty result for
// a text it refuses, so the tests of refusal only ask whether a value came back. Numbers and
// strings both keep their content in the member text: a number as it was written, a string with
// its escapes decoded. nested() wraps a value in the given number of arrays for the depth test.
std::string nested(int depth, const std::string& inner = "1") {
  return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

TEST(Json, AcceptsOnlyOneWellFormedValue) {
  struct Case {
    std::string text;
    bool reads;
  };
  // Each row covers the text as a whole: "{} {}" holds two good values and is still refused,
  // because only white space may follow the first.
  const Case cases[] = {
      {R"({"a":[1,-2.5e+3,true,false,null,"x"]})", true},
      {" \t\r\n{} ", true},
      {"\"\\u00e9\\ud83d\\ude00\\/\"", true},
      {"0", true},
      {"-0", true},
      {"", false},
      {"{}x", false},
      {"{} {}", false},
      {"01", false},
      {"1.", false},
      {".5", false},
      {"+1", false},
      {"1e", false},
      {"[1,]", false},
      {R"({"a":1,})", false},
      {R"({"a" 1})", false},
      {R"({a:1})", false},
      {"\"tab\there\"", false},     // raw control character
      {"\"\\ud83d\"", false},       // lone high surrogate
      {"\"\\ude00\"", false},       // lone low surrogate
      {"\"\\x\"", false},           // unknown escape
      {"\"\xC3\"", false},          // cut UTF-8 sequence
      {"\"\xC0\xAF\"", false},      // overlong form
      {"\"\xED\xA0\x80\"", false},  // surrogate in UTF-8
      {"tru", false},
      {"nul", false},
      {"\"open", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Json::parse(c.text).has_value(), c.reads) << c.text;
}

TEST(Json, RefusesAnyTextHoldingANulByte) {
  using namespace std::string_literals;
  EXPECT_TRUE(Json::parse("{\"a\":1}"s));
  // The s suffix keeps the literal's full length. As a plain C string it would end at the NUL, and
  // the reader would see only the valid object before it.
  EXPECT_FALSE(Json::parse("{\"a\":1}\0garbage"s));
  EXPECT_FALSE(Json::parse("{\"a\":\"x\0y\"}"s));
  EXPECT_FALSE(Json::parse("\0"s));
  // An escaped NUL is a character of the string, not a NUL byte in the text.
  const auto escaped = Json::parse(R"("a\u0000b")");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->text, "a\0b"s);
}

TEST(Json, CapsNestingAtTheMaximumDepth) {
  // The cap is inclusive: exactly kJsonMaxDepth levels read, one more does not.
  EXPECT_TRUE(Json::parse(nested(eng::kJsonMaxDepth)));
  EXPECT_FALSE(Json::parse(nested(eng::kJsonMaxDepth + 1)));
  std::string objects;
  for (int i = 0; i < eng::kJsonMaxDepth; ++i) objects += "{\"a\":";
  EXPECT_TRUE(Json::parse(objects + "1" + std::string(eng::kJsonMaxDepth, '}')));
  // One array around the deepest allowed objects is one level too many, so arrays and objects must
  // share a single count.
  EXPECT_FALSE(Json::parse("[" + objects + "1" + std::string(eng::kJsonMaxDepth, '}') + "]"));
  // Far deeper than any stack could recurse, open or closed.
  EXPECT_FALSE(Json::parse(nested(1'000'000)));
  EXPECT_FALSE(Json::parse(std::string(1'000'000, '[')));
}

TEST(Json, NumbersKeepTheirOwnText) {
  // Several of these would change if they went through a double: the 30-digit integer would lose
  // digits, and "1E+02" and "0.10" their spelling.
  for (const char* number : {"1e2", "1E+02", "-0", "0.10", "123456789012345678901234567890", "-1.5e-300"}) {
    const auto v = Json::parse(number);
    ASSERT_TRUE(v) << number;
    EXPECT_TRUE(v->isNumber());
    EXPECT_EQ(v->text, number);
    EXPECT_EQ(v->dump(), number);
  }
  EXPECT_TRUE(Json::parse("12")->isInteger());
  // Equal to 12 in value, but isInteger() goes by how the number is written, so a fraction or an
  // exponent rules it out.
  EXPECT_FALSE(Json::parse("12.0")->isInteger());
  EXPECT_FALSE(Json::parse("1e2")->isInteger());
}

TEST(Json, FindsMembersAndKeepsTheirOrder) {
  const auto v = Json::parse(R"({"b":1,"a":{"c":"d"},"b":2})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->find("b")->text, "2");  // a repeated name: the last one holds
  EXPECT_EQ(v->find("a")->find("c")->text, "d");
  EXPECT_EQ(v->find("zz"), nullptr);
  EXPECT_EQ(v->find("a")->find("c")->find("x"), nullptr);  // not an object
  // find() answers with the last "b", yet both members are kept and written back in their places.
  EXPECT_EQ(v->dump(), R"({"b":1,"a":{"c":"d"},"b":2})");
}

TEST(Json, WritesStringsThatReadBackTheSame) {
  const std::string texts[] = {"plain", "quote\" back\\slash", "\b\f\n\r\t\x01\x1f", "你真棒!",
                               "\xF0\x9F\x98\x80"};
  for (const std::string& s : texts) {
    const std::string written = Json::string(s).dump();
    const auto read = Json::parse(written);
    ASSERT_TRUE(read) << written;
    EXPECT_EQ(read->text, s);
  }
  // Only the control character is escaped; the three UTF-8 bytes after it go out unchanged.
  EXPECT_EQ(Json::string("a\x01\xE4\xBD\xA0").dump(), "\"a\\u0001\xE4\xBD\xA0\"");
  EXPECT_EQ(Json::string("bad\xFF").dump(), "\"bad\xEF\xBF\xBD\"");  // malformed UTF-8 as U+FFFD
  const Json built =
      Json::object({{"data", Json::array({Json::object({{"fileUrl", Json::string("http://x/1.0")}})})}});
  // Written without spaces, and with the slashes of the address left unescaped.
  EXPECT_EQ(built.dump(), R"({"data":[{"fileUrl":"http://x/1.0"}]})");
}

TEST(Json, RealsAreTheShortestTextThatReadsBackAndLookReal) {
  // Whole values get ".0" so that they do not read back as integers, and the exponent form begins
  // at 1e15 and, on the small side, shows at 1.5e-5. The float 0.1f widened to double is not the
  // double 0.1, so its shortest text needs 17 digits.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0.0"},
      {-0.0, "-0.0"},
      {2, "2.0"},
      {2.5, "2.5"},
      {-1234.5, "-1234.5"},
      {0.1, "0.1"},
      {double(0.1f), "0.10000000149011612"},
      {1e-4, "0.0001"},
      {1.5e-5, "1.5e-05"},
      {1e14, "100000000000000.0"},
      {1e15, "1e+15"},
      {1.25e300, "1.25e+300"},
  };
  for (const auto& c : cases) {
    const Json v = Json::real(c.value);
    EXPECT_EQ(v.dump(), c.text);
    // Exact equality, since the text must give back the same double. Zero and minus zero compare
    // equal, so the sign of -0.0 is only checked through the text above.
    EXPECT_EQ(std::strtod(v.text.c_str(), nullptr), c.value) << c.text;
  }
  // JSON has no way to write NaN or infinity, so null stands in for them.
  EXPECT_EQ(Json::real(std::numeric_limits<double>::quiet_NaN()).dump(), "null");
  EXPECT_EQ(Json::real(std::numeric_limits<double>::infinity()).dump(), "null");
  // Too large for 32 bits, so it shows that integers are carried in a wider type.
  EXPECT_EQ(Json::integer(-9000000000).dump(), "-9000000000");
  EXPECT_EQ(Json::boolean(false).dump(), "false");
}

TEST(Json, SetReplacesAMemberInItsPlace) {
  Json o = Json::object({});
  o.set("a", Json::integer(1));
  o.set("b", Json::integer(2));
  // Setting "a" again changes its value and even its kind but not its position: it stays ahead of
  // "b" and no second "a" appears.
  o.set("a", Json::string("x"));
  EXPECT_EQ(o.dump(), R"({"a":"x","b":2})");
}

}  // namespace
