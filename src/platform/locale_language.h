#pragma once
// The English name of a locale's language, as the game asks for the system language.
#include <string>

namespace eng {

// "zh_CN.UTF-8", "zh-CN" or "zh" give "Chinese"; a language the game doesn't name gives "Unknown".
std::string languageOfLocale(const std::string& locale);

}  // namespace eng
