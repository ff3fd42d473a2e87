#pragma once
// The English name of a locale's language, as the game asks for the system language.
#include <array>
#include <string>

namespace eng {

// The languages of the game's texts by their codes (--lang, the web build's fonts), the scenes'
// own first. A language without its texts yet shows the scenes' Chinese.
inline constexpr std::array<const char*, 7> kLanguageCodes = {"zh", "en", "ru", "ar", "fr", "vi", "pt"};

// "zh_CN.UTF-8", "zh-CN" or "zh" give "Chinese"; a language the game doesn't name gives "Unknown".
std::string languageOfLocale(const std::string& locale);

}  // namespace eng
