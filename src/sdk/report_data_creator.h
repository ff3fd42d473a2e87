#pragma once
// Builds analytics JSON: the full record {"eventName":...,"data":{...}} or the data part only.
// One builder serves one build at a time; each build starts from empty objects.
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "sdk/dot_value.h"

namespace Umbrix {

class ReportDataCreator {
 public:
  eng::Json Result = eng::Json::object({});  // the full record of the last build
  eng::Json Data = eng::Json::object({});    // its "data" part

  std::string CreateReportJson(const std::string& eventName, const std::string& fieldName,
                               const std::optional<std::string>& value);
  std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, float value);
  std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, int32_t value);
  // Pairs of name and value; an odd count or an absent element throws std::invalid_argument.
  std::string CreateReportJson(const std::string& eventName, const std::vector<DotValue>& values);

  std::string CreateDataReportJson(const std::string& fieldName, const std::optional<std::string>& value);
  std::string CreateDataReportJson(const std::string& fieldName, int32_t value);
  std::string CreateDataReportJson(const std::string& fieldName, float value);
  std::string CreateDataReportJson(const std::vector<DotValue>& values);

 private:
  std::string single(const std::string* eventName, const std::string& fieldName, eng::Json value);
  std::string list(const std::string* eventName, const std::vector<DotValue>& values);
  void begin(const std::string* eventName);
  std::string finish(const std::string* eventName);
};

}  // namespace Umbrix
