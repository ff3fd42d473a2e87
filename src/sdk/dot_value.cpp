/*
 * Produces the text form of an event element by visiting whichever kind its variant holds.
 */
#include "sdk/dot_value.h"

#include <cstdio>

namespace Umbrix {

namespace {
std::string formatNumber(double v, int digits) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}
}  // namespace

// Stored as text at once, so a double loses its numeric kind.
DotValue::DotValue(double v) : v_(OtherText{formatNumber(v, 15)}) {}

std::string DotValue::text() const {
  struct Visitor {
    std::string operator()(Absent) const { return ""; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    // Seven digits hide float noise: 0.1f gives 0.1, where fifteen would give 0.100000001490116.
    std::string operator()(float f) const { return formatNumber(f, 7); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const OtherText& o) const { return o.text; }
  };
  return std::visit(Visitor{}, v_);
}

}  // namespace Umbrix
