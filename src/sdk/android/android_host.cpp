/*
 * Resolves one known class name to a pointer into the world's own SDK state.
 */
#include "sdk/android/android_host.h"

#include "sdk/sdk_state.h"

namespace sdk {

AndroidPlayerClass* findAndroidClass(eng::World& world, const std::string& name) {
  return name == kAndroidPlayerClassName ? &SdkState::of(world).setup.androidPlayer : nullptr;
}

}  // namespace sdk
