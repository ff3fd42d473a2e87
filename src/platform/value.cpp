/*
 * Turns a Value into text by visiting its variant, with one overload for each type it can hold.
 */
#include "platform/value.h"

#include <cstdio>

#include "platform/game_object.h"

namespace eng {

std::string Value::describe() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      char b[32];
      // %g keeps six significant digits, so 1234567 reads as 1.23457e+06.
      std::snprintf(b, sizeof b, "%g", f);
      return b;
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Vec3 p) const {
      char b[96];
      std::snprintf(b, sizeof b, "(%g, %g, %g)", p.x, p.y, p.z);
      return b;
    }
    std::string operator()(Color c) const {
      char b[128];
      std::snprintf(b, sizeof b, "(%g, %g, %g, %g)", c.r, c.g, c.b, c.a);
      return b;
    }
    std::string operator()(const Ref& r) const {
      const GameObject* o = r.get();
      // A Ref that yields no object gives empty text, just as an empty Value does.
      return o ? o->name() : "";
    }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace eng
