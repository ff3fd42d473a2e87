#include "match_flow/translate_languages.h"

#include <array>
#include <utility>

#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace match_flow {

std::string translateLanguages::chosenText(const std::string& language) const {
  const std::array<std::pair<const char*, const std::string*>, 5> table{{
      {"Russian", &rus},
      {"Arabic", &Oman},
      {"French", &France},
      {"Vietnamese", &Vietnam},
      {"Portuguese", &Brazil},
  }};
  for (const auto& [name, field] : table)
    if (language == name) return *field;
  return {};
}

void translateLanguages::onCreate() {
  const std::string chosen = chosenText(world().device().systemLanguage());
  if (chosen.empty()) return;
  if (auto* label = gameObject().get<eng::TextLabel>()) label->text = withLineBreaks(chosen);
}

std::string withLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '*') {
      out += '\n';
    } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace match_flow
