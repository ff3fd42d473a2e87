#pragma once
// Base of Android platform instances: the handle of the host activity and calls into it.
// Made by class name with the SDK switch alone, it opens the handles of its game's host once it
// is given the game's world (OpenHost).
#include <string>

#include "platform/class_registry.h"
#include "sdk/android/android_host.h"

namespace Umbrix {

class AndroidSdk : public eng::Reflected {
 public:
  static constexpr const char* ANDROID_JAVE_CLASS_NAME = sdk::kAndroidPlayerClassName;

  sdk::AndroidPlayerClass* HostClass = nullptr;  // the engine's player class on the host
  sdk::AndroidActivity* HostActivity = nullptr;  // its current activity when constructed
  bool IsEnable = false;                         // false: no handle is opened, calls do nothing

  explicit AndroidSdk(bool isEnable);

  // When enabled, opens the world's player class and reads its current activity.
  void OpenHost(eng::World& world);

  void Call(const std::string& methodName);
  void Call(const std::string& methodName, sdk::HostValue param1);
  void Call(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2);
  void Call(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2,
            sdk::HostValue param3);
  void CallStatic(const std::string& methodName);
  void CallStatic(const std::string& methodName, sdk::HostValue param1);
  void CallStatic(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2);
  void CallStatic(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2,
                  sdk::HostValue param3);
  // The answer as T; T{} when disabled, without a host, or when the host answers another kind.
  template <class T>
  T CallReturn(const std::string& methodName);
  template <class T>
  T CallReturn(const std::string& methodName, sdk::HostValue param1);

  void DebugLog(const std::string& log);

 protected:
  eng::World* hostWorld_ = nullptr;  // the world OpenHost was given

 private:
  sdk::HostValue invoke(const std::string& methodName, const sdk::HostArgs& args);
  sdk::HostValue invokeStatic(const std::string& methodName, const sdk::HostArgs& args);
};

template <class T>
T AndroidSdk::CallReturn(const std::string& methodName) {
  const sdk::HostValue v = invoke(methodName, {});
  const T* t = std::get_if<T>(&v);
  return t ? *t : T{};
}

template <class T>
T AndroidSdk::CallReturn(const std::string& methodName, sdk::HostValue param1) {
  const sdk::HostValue v = invoke(methodName, {std::move(param1)});
  const T* t = std::get_if<T>(&v);
  return t ? *t : T{};
}

}  // namespace Umbrix
