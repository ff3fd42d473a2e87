#pragma once
// Callback types of the SDK layer. An empty callback is skipped, never called.
#include <functional>
#include <string>

namespace Umbrix {

using Action = std::function<void()>;
using FlagAction = std::function<void(bool)>;
using TextAction = std::function<void(const std::string&)>;

inline void Run(const Action& a) {
  if (a) a();
}
inline void Run(const FlagAction& a, bool flag) {
  if (a) a(flag);
}

}  // namespace Umbrix
