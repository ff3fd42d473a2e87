#pragma once
// Named messages: register a behaviour method under its declared name with one line next to it,
//   ENG_MESSAGE(Controll, SetColorPets, match::kSetColorPets);
// and GameObject::send(match::kSetColorPets, colour) runs it on every behaviour that has it.
// A method takes no argument or one int, float, std::string, Vec3, Color or Ref; an argument of
// another kind reaches it converted when that makes sense (int <-> float) and is dropped otherwise.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/behaviour.h"
#include "platform/message_name.h"
#include "platform/value.h"

namespace eng {

using MessageHandler = std::function<void(Behaviour&, const Value&)>;

bool registerMessageHandler(std::type_index type, Message name, MessageHandler handler);
const MessageHandler* findMessageHandler(std::type_index type, Message name);

// Converts a message argument to a method's parameter type; false when it can't.
template <class A>
bool messageArg(const Value& v, A& out) {
  if (auto* p = std::get_if<A>(&v.v)) {
    out = *p;
    return true;
  }
  if constexpr (std::is_same_v<A, float>) {
    if (auto* i = std::get_if<int>(&v.v)) return out = float(*i), true;
  }
  if constexpr (std::is_same_v<A, int>) {
    if (auto* f = std::get_if<float>(&v.v)) return out = int(*f), true;
  }
  return false;
}

template <class C>
bool registerMessage(void (C::*method)(), Message name) {
  return registerMessageHandler(typeid(C), name,
                                [method](Behaviour& b, const Value&) { (static_cast<C&>(b).*method)(); });
}

template <class C, class A>
bool registerMessage(void (C::*method)(A), Message name) {
  using Arg = std::remove_cvref_t<A>;
  return registerMessageHandler(typeid(C), name, [method](Behaviour& b, const Value& v) {
    Arg arg{};
    if (messageArg(v, arg)) (static_cast<C&>(b).*method)(arg);
  });
}

}  // namespace eng

// A message runs the method of its name, so the declared name must spell the method.
#define ENG_MESSAGE(Type, Method, Name)                                                          \
  static_assert((Name).name() == std::string_view(#Method), "message " #Name " names " #Method); \
  static const bool engMessage_##Type##_##Method = ::eng::registerMessage(&Type::Method, Name)
