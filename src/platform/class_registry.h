#pragma once
// Lookup of a class by its full name and creation with one flag argument.
//   ENG_CLASS(MyNamespace::MyType, "MyNamespace.MyType");
// registers a type constructible from bool.
#include <functional>
#include <memory>
#include <string>

namespace eng {

// Root of classes made by name; cast the result to the interface you need.
class Reflected {
 public:
  virtual ~Reflected() = default;
};

using ClassFactory = std::function<std::unique_ptr<Reflected>(bool)>;

bool registerClass(const std::string& fullName, ClassFactory factory);
bool classExists(const std::string& fullName);
// nullptr when no class of that name is registered.
std::unique_ptr<Reflected> createByName(const std::string& fullName, bool flag);

}  // namespace eng

#define ENG_CLASS_CAT2(a, b) a##b
#define ENG_CLASS_CAT(a, b) ENG_CLASS_CAT2(a, b)
#define ENG_CLASS(Type, FullName)                                                        \
  static const bool ENG_CLASS_CAT(engClassRegistered_, __LINE__) = ::eng::registerClass( \
      FullName, [](bool flag) -> std::unique_ptr<::eng::Reflected> { return std::make_unique<Type>(flag); })
