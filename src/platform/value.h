#pragma once
// The single argument a named message can carry.
#include <string>
#include <variant>

#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

struct Value {
  std::variant<std::monostate, int, float, std::string, Vec3, Color, Ref> v;

  Value() = default;
  Value(int i) : v(i) {}
  Value(float f) : v(f) {}
  Value(double d) : v(float(d)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(Vec3 p) : v(p) {}
  Value(Color c) : v(c) {}
  Value(Ref r) : v(r) {}

  bool empty() const { return std::holds_alternative<std::monostate>(v); }
  std::string describe() const;  // for traces: the argument as text
};

}  // namespace eng
