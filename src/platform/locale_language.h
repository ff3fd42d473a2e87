#pragma once
// The English name of a locale's language, as the game asks for the system language, and the
// languages the game has texts for.
#include <string>
#include <string_view>

namespace eng {

// "zh_CN.UTF-8", "zh-CN" or "zh" give "Chinese"; a language the game doesn't name gives "Unknown".
std::string languageOfLocale(const std::string& locale);

// A language the game's texts are written in: its code (the choice on the command line, the
// column of the text tables) and the English name the system language goes by.
struct GameLanguage {
  const char* code;
  const char* name;
};
// Chinese first: the scenes' own language, shown wherever the system's has no texts.
inline constexpr GameLanguage kGameLanguages[] = {
    {"zh", "Chinese"}, {"en", "English"},    {"ru", "Russian"},    {"ar", "Arabic"},
    {"fr", "French"},  {"vi", "Vietnamese"}, {"pt", "Portuguese"},
};

// The code of the language the texts come out in for a system language name: "zh" for any
// language the game has no texts for.
std::string_view textLanguageCode(std::string_view systemLanguage);

}  // namespace eng
