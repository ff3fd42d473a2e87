#pragma once
// One element of an analytics event list: a member name or a typed value. Ints, floats,
// booleans and texts keep their kind in the JSON record; every other kind is kept as its text.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Umbrix {

class DotValue {
 public:
  struct Absent {};
  struct OtherText {
    std::string text;  // text form of a value of another kind
  };
  using Storage = std::variant<Absent, int32_t, float, bool, std::string, OtherText>;

  DotValue() = default;  // an absent element: a list holding one fails to build
  DotValue(int32_t v) : v_(v) {}
  DotValue(float v) : v_(v) {}
  DotValue(bool v) : v_(v) {}
  DotValue(std::string v) : v_(std::move(v)) {}
  DotValue(const char* v) : v_(v ? Storage(std::string(v)) : Storage(Absent{})) {}
  DotValue(int64_t v) : v_(OtherText{std::to_string(v)}) {}
  DotValue(double v);
  static DotValue Other(std::string textForm) { return DotValue(Storage(OtherText{std::move(textForm)})); }

  bool absent() const { return std::holds_alternative<Absent>(v_); }
  const Storage& storage() const { return v_; }
  std::string text() const;  // text form, used when the element names a member

 private:
  explicit DotValue(Storage s) : v_(std::move(s)) {}
  Storage v_;
};

}  // namespace Umbrix
