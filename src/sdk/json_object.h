#pragma once
// A JSON object whose members keep the order they were added in, written compactly:
// no spaces or line breaks; quote, backslash, \b \t \n \f \r escaped; every other character
// below 32 or above 126 as \u with four upper-case hex digits of its UTF-16 code unit.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Umbrix {

class JsonObject;

struct JsonNull {};
// A number written from a float: widened to double, up to 15 significant digits, ".0" added
// when the text would read as an integer. Not-a-number and infinities, which JSON can't hold,
// are written as null.
struct JsonFloat {
  double value;
};
using JsonValue = std::variant<JsonNull, int32_t, JsonFloat, bool, std::string, std::shared_ptr<JsonObject>>;

class JsonObject {
 public:
  // Replaces the value of an existing member in its place, else appends one.
  void Set(const std::string& name, JsonValue value);
  void Clear() { members_.clear(); }
  bool empty() const { return members_.empty(); }
  std::string ToJson() const;

 private:
  std::vector<std::pair<std::string, JsonValue>> members_;
};

void WriteJsonString(std::string& out, const std::string& utf8);
void WriteJsonFloat(std::string& out, double value);

}  // namespace Umbrix
