#include "sdk/report_data_creator.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Umbrix {

namespace {

bool isBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

JsonValue textValue(const std::optional<std::string>& v) { return v ? JsonValue(*v) : JsonValue(JsonNull{}); }

JsonValue listValue(const DotValue& v) {
  struct Visitor {
    JsonValue operator()(DotValue::Absent) const { return JsonNull{}; }
    JsonValue operator()(int32_t i) const { return i; }
    JsonValue operator()(float f) const { return JsonFloat{double(f)}; }
    JsonValue operator()(bool b) const { return b; }
    JsonValue operator()(const std::string& s) const { return s; }
    JsonValue operator()(const DotValue::OtherText& o) const { return o.text; }
  };
  return std::visit(Visitor{}, v.storage());
}

void checkList(const std::vector<DotValue>& values) {
  if (values.size() % 2 != 0) throw std::invalid_argument("analytics list needs pairs of name and value");
  for (const DotValue& v : values)
    if (v.absent()) throw std::invalid_argument("analytics list holds an absent element");
}

}  // namespace

ReportDataCreator::ReportDataCreator()
    : Result(std::make_shared<JsonObject>()), Data(std::make_shared<JsonObject>()) {}

void ReportDataCreator::begin(const std::string* eventName) {
  Result->Clear();
  Data->Clear();
  if (eventName) Result->Set("eventName", *eventName);
}

std::string ReportDataCreator::finish(const std::string* eventName) {
  if (!eventName) return Data->ToJson();
  Result->Set("data", Data);
  return Result->ToJson();
}

std::string ReportDataCreator::single(const std::string* eventName, const std::string& fieldName,
                                      JsonValue value) {
  begin(eventName);
  if (!isBlank(fieldName)) Data->Set(fieldName, std::move(value));
  return finish(eventName);
}

std::string ReportDataCreator::list(const std::string* eventName, const std::vector<DotValue>& values) {
  checkList(values);
  begin(eventName);
  for (size_t i = 0; i + 1 < values.size(); i += 2) Data->Set(values[i].text(), listValue(values[i + 1]));
  return finish(eventName);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                const std::optional<std::string>& value) {
  return single(&eventName, fieldName, textValue(value));
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                float value) {
  return single(&eventName, fieldName, JsonFloat{double(value)});
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                int32_t value) {
  return single(&eventName, fieldName, value);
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
  return single(nullptr, fieldName, value);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, float value) {
  return single(nullptr, fieldName, JsonFloat{double(value)});
}

std::string ReportDataCreator::CreateDataReportJson(const std::vector<DotValue>& values) {
  return list(nullptr, values);
}

}  // namespace Umbrix
