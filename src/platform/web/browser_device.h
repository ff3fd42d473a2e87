#pragma once
// The device in a browser: local clock, the browser's language, pages opened in a new tab and
// HTTP through fetch, answered between frames.
#include <memory>

#include "platform/device.h"

namespace web {

std::unique_ptr<eng::Device> makeBrowserDevice();

// Sets the page's lang to a language code ("en", "zh"): the language the texts are shown in.
void setPageLanguage(const char* code);

}  // namespace web
