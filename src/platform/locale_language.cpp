#include "platform/locale_language.h"

#include <map>

namespace eng {

std::string languageOfLocale(const std::string& locale) {
  static const std::map<std::string, std::string> names = {
      {"zh", "Chinese"}, {"en", "English"},    {"ru", "Russian"},    {"ar", "Arabic"},
      {"fr", "French"},  {"vi", "Vietnamese"}, {"pt", "Portuguese"}, {"de", "German"},
      {"es", "Spanish"}, {"ja", "Japanese"},   {"ko", "Korean"},     {"it", "Italian"},
      {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"be", "Belarusian"}};
  auto it = names.find(locale.substr(0, 2));
  return it == names.end() ? "Unknown" : it->second;
}

}  // namespace eng
