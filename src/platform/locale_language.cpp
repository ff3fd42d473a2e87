#include "platform/locale_language.h"

#include <map>

namespace eng {

std::string languageOfLocale(const std::string& locale) {
  const std::string code = locale.substr(0, 2);
  for (const GameLanguage& l : kGameLanguages)
    if (code == l.code) return l.name;
  // Languages the game has no texts for, named so a log or a test can tell them apart.
  static const std::map<std::string, std::string> others = {
      {"de", "German"},  {"es", "Spanish"}, {"ja", "Japanese"},  {"ko", "Korean"},
      {"it", "Italian"}, {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"be", "Belarusian"}};
  auto it = others.find(code);
  return it == others.end() ? "Unknown" : it->second;
}

std::string_view textLanguageCode(std::string_view systemLanguage) {
  for (const GameLanguage& l : kGameLanguages)
    if (systemLanguage == l.name) return l.code;
  return kGameLanguages[0].code;
}

}  // namespace eng
