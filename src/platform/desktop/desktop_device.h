#pragma once
// The real device on a desktop: local clock, locale from the environment, the system browser
// and libcurl for HTTP.
#include <memory>
#include <string>

#include "platform/device.h"

namespace desktop {

// Offline, it reaches no network and opens no browser (headless runs, tests): requests fail
// at once as with no network, and pages to open go to the debug log. A language code ("en",
// "zh", ...) stands in for the system language.
std::unique_ptr<eng::Device> makeDesktopDevice(bool online = true, const std::string& languageCode = {});

}  // namespace desktop
