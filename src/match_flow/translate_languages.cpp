/*
 * At creation a helper picks the translation for the device language, puts it in the label and
 * remembers the pair of source text and replacement. Later writes go through setTranslatedText,
 * which uses that pair in translated, so they need onCreate to have run first.
 */
#include "match_flow/translate_languages.h"

#include <array>
#include <utility>

#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace match_flow {

std::string translateLanguages::chosenText(const std::string& language) const {
  const std::array<std::pair<const char*, const std::string*>, 6> table{{
      {"Russian", &rus},
      {"Arabic", &Oman},
      {"French", &France},
      {"Vietnamese", &Vietnam},
      {"Portuguese", &Brazil},
      {"English", &English},
  }};
  for (const auto& [name, field] : table)
    if (language == name) return *field;
  return {};
}

void translateLanguages::onCreate() {
  const std::string chosen = chosenText(world().device().systemLanguage());
  if (chosen.empty()) return;
  auto* label = gameObject().get<eng::TextLabel>();
  if (!label) return;
  // Both members stay empty when there is no translation or label, and translated then returns its
  // input unchanged.
  source_ = phrase.empty() ? label->text : phrase;
  chosen_ = withLineBreaks(chosen);
  label->text = phrase.empty() ? chosen_ : translated(label->text);
}

std::string translateLanguages::translated(const std::string& text) const {
  // An empty search text matches at every position, so the loop below would insert without end.
  if (source_.empty()) return text;
  std::string out = text;
  // The search resumes after the inserted text: replacing "a" by "aa" continues at index 2 and
  // does not match its own output.
  for (size_t at = out.find(source_); at != std::string::npos; at = out.find(source_, at + chosen_.size()))
    out.replace(at, source_.size(), chosen_);
  return out;
}

void setTranslatedText(eng::GameObject* o, const std::string& text) {
  if (!o) return;
  auto* label = o->get<eng::TextLabel>();
  if (!label) return;
  std::string shown = text;
  // Each helper works on the previous one's result, so their order matters if one translation
  // contains another's phrase.
  for (const translateLanguages* helper : o->getAll<translateLanguages>()) shown = helper->translated(shown);
  label->text = shown;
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
