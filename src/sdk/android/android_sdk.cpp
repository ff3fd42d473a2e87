/*
 * Forwards named calls to the host activity. OpenHost must run first: until it has found an
 * activity, and whenever the switch is off, calls do nothing and answer monostate. The Call and
 * CallStatic overloads pack their arguments in order into one list and drop the answer, while the
 * header's CallReturn templates read theirs from invoke.
 */
#include "sdk/android/android_sdk.h"

#include "platform/log.h"

namespace Umbrix {

AndroidSdk::AndroidSdk(bool isEnable) : IsEnable(isEnable) {}

void AndroidSdk::OpenHost(eng::World& world) {
  // Set before the switch is checked, so derived classes have the world even when disabled.
  hostWorld_ = &world;
  if (!IsEnable) return;
  HostClass = sdk::findAndroidClass(world, ANDROID_JAVE_CLASS_NAME);
  // A snapshot: if the host changes its activity later, this pointer stays on the old one until
  // OpenHost runs again.
  HostActivity = HostClass ? HostClass->currentActivity : nullptr;
  eng::debugLog("@@##ZelAndroidSdkInstance创建成功");
}

sdk::HostValue AndroidSdk::invoke(const std::string& methodName, const sdk::HostArgs& args) {
  // The empty value holds monostate, so CallReturn<int> finds no int in it and returns 0.
  if (!IsEnable || !HostActivity) return {};
  return HostActivity->call(methodName, args);
}

sdk::HostValue AndroidSdk::invokeStatic(const std::string& methodName, const sdk::HostArgs& args) {
  if (!IsEnable || !HostActivity) return {};
  return HostActivity->callStatic(methodName, args);
}

void AndroidSdk::Call(const std::string& methodName) { invoke(methodName, {}); }

void AndroidSdk::Call(const std::string& methodName, sdk::HostValue param1) {
  invoke(methodName, {std::move(param1)});
}

void AndroidSdk::Call(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2) {
  invoke(methodName, {std::move(param1), std::move(param2)});
}

void AndroidSdk::Call(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2,
                      sdk::HostValue param3) {
  invoke(methodName, {std::move(param1), std::move(param2), std::move(param3)});
}

void AndroidSdk::CallStatic(const std::string& methodName) { invokeStatic(methodName, {}); }

void AndroidSdk::CallStatic(const std::string& methodName, sdk::HostValue param1) {
  invokeStatic(methodName, {std::move(param1)});
}

void AndroidSdk::CallStatic(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2) {
  invokeStatic(methodName, {std::move(param1), std::move(param2)});
}

void AndroidSdk::CallStatic(const std::string& methodName, sdk::HostValue param1, sdk::HostValue param2,
                            sdk::HostValue param3) {
  invokeStatic(methodName, {std::move(param1), std::move(param2), std::move(param3)});
}

void AndroidSdk::DebugLog(const std::string& log) { eng::debugLog("@@##umbrixsdk:" + log); }

}  // namespace Umbrix
