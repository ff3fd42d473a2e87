// Analytics records: the exact compact JSON, typed values, escapes, and the analytics front.
#include "sdk/report_data_creator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/shu_shu.h"

namespace {

using Umbrix::DotValue;
using Umbrix::ReportDataCreator;

TEST(ReportData, ExamplesAreWrittenByteForByte) {
  ReportDataCreator r;
  // The comparison is on the raw text, so added spaces or "data" placed before "eventName" would
  // fail.
  EXPECT_EQ(r.CreateReportJson("FreeGold", "count", 2), R"({"eventName":"FreeGold","data":{"count":2}})");
  EXPECT_EQ(r.CreateDataReportJson("count", 1.5f), R"({"count":1.5})");
}

TEST(ReportData, FloatsKeepFifteenDigitsAndAPoint) {
  // The expected digits are those of the float widened to double and cut to 15 significant ones:
  // 0.1f is really 0.10000000149011612, which gives 0.100000001490116. Whole values gain ".0" so
  // that they still read as floats, and NaN and infinity become null because JSON has no number
  // for them.
  const struct {
    float value;
    const char* json;
  } cases[] = {
      {2.0f, R"({"v":2.0})"},
      {0.5f, R"({"v":0.5})"},
      {-0.0f, R"({"v":-0.0})"},
      {0.1f, R"({"v":0.100000001490116})"},
      {16777216.0f, R"({"v":16777216.0})"},
      {1e20f, R"({"v":1.00000002004088e+20})"},
      {std::numeric_limits<float>::quiet_NaN(), R"({"v":null})"},
      {std::numeric_limits<float>::infinity(), R"({"v":null})"},
  };
  ReportDataCreator r;
  for (const auto& c : cases) EXPECT_EQ(r.CreateDataReportJson("v", c.value), c.json) << c.value;
  // The same value passed as an int takes the integer form, 2 and not 2.0.
  EXPECT_EQ(r.CreateDataReportJson("v", 2), R"({"v":2})");
}

TEST(ReportData, TextsAreEscapedWithUpperCaseHex) {
  // Text outside ASCII leaves as UTF-16 units. The emoji U+1F600 is above U+FFFF and needs two:
  // 0x1F600 - 0x10000 = 0xF600, whose upper ten bits give D83D and lower ten DE00. The slash stays
  // bare, while 0x7F is escaped like the control characters.
  const struct {
    // A std::string with an explicit length can hold the zero byte, which would end a plain C
    // string. The broken UTF-8 row is split into two literals because "\xffa" would read the
    // letter a as another hex digit.
    std::string text;
    const char* json;
  } cases[] = {
      {"金币", R"({"v":"\u91D1\u5E01"})"},
      {"a\"b\\c/d", R"({"v":"a\"b\\c/d"})"},
      {"\b\t\n\f\r", R"({"v":"\b\t\n\f\r"})"},
      {std::string("\x01\x1f\x7f", 3), R"({"v":"\u0001\u001F\u007F"})"},
      {std::string("\0", 1), R"({"v":"\u0000"})"},
      {"😀", R"({"v":"\uD83D\uDE00"})"},
      {"\xff"
       "a\xc3",
       R"({"v":"\uFFFDa\uFFFD"})"},                       // broken UTF-8 never leaks raw bytes
      {"\xed\xa0\x80", R"({"v":"\uFFFD\uFFFD\uFFFD"})"},  // an encoded surrogate is no character
  };
  ReportDataCreator r;
  for (const auto& c : cases) EXPECT_EQ(r.CreateDataReportJson("v", c.text), c.json);
  // Event and field names go through the same escaping as values.
  EXPECT_EQ(r.CreateReportJson("签到", "天", 1), R"({"eventName":"\u7B7E\u5230","data":{"\u5929":1}})");
}

TEST(ReportData, BlankFieldNamesAndAbsentTexts) {
  ReportDataCreator r;
  // A field name of nothing but blanks drops the field, yet the "data" object is still written,
  // empty.
  EXPECT_EQ(r.CreateReportJson("E", " \t", 3), R"({"eventName":"E","data":{}})");
  EXPECT_EQ(r.CreateDataReportJson("", 3), "{}");
  // Absent text keeps its field and writes null, unlike a blank name, which loses the field.
  EXPECT_EQ(r.CreateReportJson("E", "f", std::nullopt), R"({"eventName":"E","data":{"f":null}})");
}

TEST(ReportData, ListsKeepKindsAndWriteOtherKindsAsText) {
  ReportDataCreator r;
  // The list alternates name and value. The 64-bit integer (2 to the 40th is 1099511627776) and
  // the double come out as quoted text, and the number 7 in a name's place becomes the name "7".
  const std::vector<DotValue> values = {
      "i", 3, "f", 2.0f, "b", false, "s", "x", "l", int64_t(1) << 40, "d", 0.25, 7, "named by a number"};
  EXPECT_EQ(
      r.CreateReportJson("E", values),
      R"({"eventName":"E","data":{"i":3,"f":2.0,"b":false,"s":"x","l":"1099511627776","d":"0.25","7":"named by a number"}})");
  EXPECT_EQ(r.CreateDataReportJson(std::vector<DotValue>{}), "{}");
  EXPECT_THROW(r.CreateReportJson("E", {"odd"}), std::invalid_argument);
  // The count is even here, so it is the value holding nothing that is refused, not the length of
  // the list.
  EXPECT_THROW(r.CreateReportJson("E", {"k", DotValue()}), std::invalid_argument);
}

TEST(ReportData, ABuilderCarriesNothingOverBetweenBuilds) {
  ReportDataCreator r;
  r.CreateReportJson("First", "a", 1);
  // A field "a" left over from the first build would appear beside "b".
  EXPECT_EQ(r.CreateReportJson("Second", "b", 2), R"({"eventName":"Second","data":{"b":2}})");
  EXPECT_EQ(r.CreateDataReportJson("c", 3), R"({"c":3})");
}

// Each overload writes its own kind into the line, so a test sees which overload the front picked
// and not just which value arrived.
struct RecordingCaller : Umbrix::IShuShuDotEventCaller {
  std::vector<std::string> got;
  void ShuShuDotEvent(const std::string& e, const std::string& f,
                      const std::optional<std::string>& v) override {
    // The marker keeps absent text apart from empty text, which would leave nothing after "text ".
    got.push_back(e + "." + f + " text " + v.value_or("<absent>"));
  }
  void ShuShuDotEvent(const std::string& e, const std::string& f, float v) override {
    got.push_back(e + "." + f + " float " + std::to_string(v));
  }
  void ShuShuDotEvent(const std::string& e, const std::string& f, int32_t v) override {
    got.push_back(e + "." + f + " int " + std::to_string(v));
  }
  void ShuShuDotEvent(const std::string& e, const std::vector<DotValue>& v) override {
    got.push_back(e + " list " + std::to_string(v.size()));
  }
};

TEST(ShuShu, EmptyTextCountsAsOneAndAbsentTextPassesThrough) {
  RecordingCaller caller;
  Umbrix::ShuShu front(&caller);
  front.DotEvent("E", "f", std::string());
  front.DotEvent("E", "f", std::nullopt);
  front.DotEvent("E", "f", "x");
  front.DotEvent("E", "f", 0.5f);
  front.DotEvent("E", {"a", 1});
  // std::to_string prints a float with six decimals, hence 0.500000 for 0.5f.
  EXPECT_EQ(caller.got, (std::vector<std::string>{"E.f int 1", "E.f text <absent>", "E.f text x",
                                                  "E.f float 0.500000", "E list 2"}));
  Umbrix::ShuShu none(nullptr);
  none.DotEvent("E", "f", 1);  // no caller: nothing, no crash
}

}  // namespace
