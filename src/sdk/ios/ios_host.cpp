/*
 * Stores a process-wide host pointer without owning it; null until set.
 */
#include "sdk/ios/ios_host.h"

namespace sdk {

namespace {
IOSHost* g_host = nullptr;
}

IOSHost* currentIOSHost() { return g_host; }
void setCurrentIOSHost(IOSHost* host) { g_host = host; }

}  // namespace sdk
