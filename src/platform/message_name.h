#pragma once
// The name of a named message. Each name is a constant declared once, in the lowest module that
// sends or handles it:
//   inline constexpr eng::Message kSetColorPets{"SetColorPets"};
// Sending takes this type and never a raw string, so a misspelt name does not compile.
#include <optional>
#include <string_view>

namespace eng {

class Message {
 public:
  consteval explicit Message(const char* name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }
  constexpr bool operator==(const Message& o) const { return name() == o.name(); }

  // A name that arrives as text at run time (a host's callback): only one some behaviour handles.
  static std::optional<Message> handled(std::string_view name);

 private:
  struct Known {};
  constexpr Message(Known, const char* name) : name_(name) {}
  const char* name_;
};

}  // namespace eng
