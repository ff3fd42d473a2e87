// UTF-8 decoding: characters in, and every kind of broken byte out as U+FFFD, one byte at a time.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, DecodesCharactersAndReplacesEachBrokenByte) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"Hi", U"Hi"},
      {"暂无广告,请稍后!", U"暂无广告,请稍后!"},
      {"\xF0\x9F\x90\xB7", U"\U0001F437"},                // four bytes
      {"\xE6\x9A", U"\uFFFD\uFFFD"},                      // cut short
      {"a\x80z", U"a\uFFFDz"},                            // stray continuation byte
      {"\xE6(\x82", U"\uFFFD(\uFFFD"},                    // bad continuation
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong form
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xEF\xBF\xBD", U"\uFFFD"},                        // a real U+FFFD is a character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::decodeUtf8(c.text), c.expected) << c.text;
    std::string again;
    for (char32_t cp : c.expected) eng::appendUtf8(again, cp);
    EXPECT_EQ(eng::decodeUtf8(again), c.expected) << "encodes back";
  }
  EXPECT_EQ(eng::utf8Length("\xEF\xBF\xBD", 0), 3u);
  EXPECT_EQ(eng::utf8Length("\xC0\xAF", 0), 0u);
}

}  // namespace
