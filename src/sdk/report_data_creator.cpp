/*
 * Turns a single name and value, or a flat list of alternating names and values, into ASCII JSON
 * text. The public overloads only convert their value and choose between single() and list(); both
 * of these run begin(), fill Data and end in finish(). A null event name pointer, passed by the
 * CreateDataReportJson overloads, selects the data part alone, and a non-null one the full record.
 * Result and Data are members that the next build replaces, so two builds on one object must not
 * overlap.
 */
#include "sdk/report_data_creator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "sdk/ascii_json.h"

namespace Umbrix {

namespace {

// True for the empty string too, since all_of holds for an empty range. The character is taken as
// unsigned because isspace is undefined for negative values, which bytes of UTF-8 text can give.
bool isBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

using eng::Json;

// An absent text becomes the same default Json that floatValue returns for an infinity, while an
// empty text stays a string.
Json textValue(const std::optional<std::string>& v) { return v ? Json::string(*v) : Json{}; }

// Widened to double, up to 15 significant digits, ".0" added when the text would read as an
// integer; not-a-number and infinities, which JSON can't hold, as null.
Json floatValue(float f) {
  Json v;
  if (!std::isfinite(f)) return v;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", double(f));
  v.kind = Json::Kind::Number;
  v.text = buf;
  // 3.0f prints as "3" and becomes "3.0", while 0.1f widens to "0.100000001490116" and is left as
  // it is. The test for 'e' keeps ".0" from being put behind an exponent.
  if (v.text.find_first_of(".e") == std::string::npos) v.text += ".0";
  return v;
}

// Each stored type has its own overload, so a flag is written as true or false and not as 1 or 0.
// The Absent case is not reached from list(), because checkList() has already thrown by then.
Json listValue(const DotValue& v) {
  struct Visitor {
    Json operator()(DotValue::Absent) const { return Json{}; }
    Json operator()(int32_t i) const { return Json::integer(i); }
    Json operator()(float f) const { return floatValue(f); }
    Json operator()(bool b) const { return Json::boolean(b); }
    Json operator()(const std::string& s) const { return Json::string(s); }
    Json operator()(const DotValue::OtherText& o) const { return Json::string(o.text); }
  };
  return std::visit(Visitor{}, v.storage());
}

// Names and values are both checked for absence. An empty list passes, as 0 is even, and gives an
// empty data object.
void checkList(const std::vector<DotValue>& values) {
  if (values.size() % 2 != 0) throw std::invalid_argument("analytics list needs pairs of name and value");
  for (const DotValue& v : values)
    if (v.absent()) throw std::invalid_argument("analytics list holds an absent element");
}

}  // namespace

void ReportDataCreator::begin(const std::string* eventName) {
  Result = Json::object({});
  Data = Json::object({});
  if (eventName) Result.set("eventName", Json::string(*eventName));
}

std::string ReportDataCreator::finish(const std::string* eventName) {
  // Without an event name Result is left as the empty object begin() made; only Data is written.
  if (!eventName) return ToAsciiJson(Data);
  Result.set("data", Data);
  return ToAsciiJson(Result);
}

std::string ReportDataCreator::single(const std::string* eventName, const std::string& fieldName,
                                      Json value) {
  begin(eventName);
  // A blank name drops the value but not the record: event "login" with field " " and value 5
  // gives {"eventName":"login","data":{}}.
  if (!isBlank(fieldName)) Data.set(fieldName, std::move(value));
  return finish(eventName);
}

std::string ReportDataCreator::list(const std::string* eventName, const std::vector<DotValue>& values) {
  // Checked before begin(), so a rejected list throws while Result and Data still hold the last
  // build.
  checkList(values);
  begin(eventName);
  // The list "level", 3, "win", true sets level to 3 and win to true. Comparing i + 1 with the
  // size avoids size() - 1, which would wrap around on an empty list.
  for (size_t i = 0; i + 1 < values.size(); i += 2) Data.set(values[i].text(), listValue(values[i + 1]));
  return finish(eventName);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                const std::optional<std::string>& value) {
  // The address of a reference is never null, so even an empty event name yields the full record.
  return single(&eventName, fieldName, textValue(value));
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                float value) {
  return single(&eventName, fieldName, floatValue(value));
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                int32_t value) {
  return single(&eventName, fieldName, Json::integer(value));
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName,
                                                const std::vector<DotValue>& values) {
  return list(&eventName, values);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName,
                                                    const std::optional<std::string>& value) {
  return single(nullptr, fieldName, textValue(value));
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, int32_t value) {
  return single(nullptr, fieldName, Json::integer(value));
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, float value) {
  return single(nullptr, fieldName, floatValue(value));
}

std::string ReportDataCreator::CreateDataReportJson(const std::vector<DotValue>& values) {
  return list(nullptr, values);
}

}  // namespace Umbrix
