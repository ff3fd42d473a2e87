/*
 * Stores one process-wide platform value, which reads as Other until set.
 */
#include "sdk/host_platform.h"

namespace sdk {

namespace {
HostPlatform g_platform = HostPlatform::Other;
}

HostPlatform hostPlatform() { return g_platform; }
void setHostPlatform(HostPlatform platform) { g_platform = platform; }

}  // namespace sdk
