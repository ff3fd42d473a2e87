/*
 * Keeps one player class for the whole process and hands it out under its single known name.
 */
#include "sdk/android/android_host.h"

namespace sdk {

namespace {
AndroidPlayerClass& playerClass() {
  // Built on first use, so callers don't depend on static initialisation order.
  static AndroidPlayerClass c;
  return c;
}
}  // namespace

AndroidPlayerClass* findAndroidClass(const std::string& name) {
  return name == kAndroidPlayerClassName ? &playerClass() : nullptr;
}

void setCurrentAndroidActivity(AndroidActivity* activity) { playerClass().currentActivity = activity; }

}  // namespace sdk
