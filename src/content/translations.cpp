#include "content/translations.h"

#include <map>
#include <stdexcept>

#include "match_flow/translate_languages.h"
#include "platform/drawables.h"
#include "platform/text_table.h"

// The text of texts.tsv, built into the program.
extern const char kTextsTsv[];

namespace content {

namespace {

// Rows by their Chinese text, line breaks as the scene texts have them.
const std::map<std::string, Translation>& table() {
  static const std::map<std::string, Translation> rows = [] {
    const eng::TextTable t = eng::parseTextTable(kTextsTsv);
    std::array<int, std::size(eng::kGameLanguages)> columns{};
    for (size_t l = 0; l < columns.size(); ++l) {
      columns[l] = t.column(eng::kGameLanguages[l].code);
      if (columns[l] < 0)
        throw std::runtime_error(std::string("texts.tsv has no column ") + eng::kGameLanguages[l].code);
    }
    std::map<std::string, Translation> out;
    for (const auto& row : t.rows) {
      Translation r;
      for (size_t l = 0; l < columns.size(); ++l) r.texts[l] = row[size_t(columns[l])];
      out[match_flow::withLineBreaks(r.texts[0])] = r;
    }
    return out;
  }();
  return rows;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

const std::string& Translation::in(std::string_view code) const {
  for (size_t l = 0; l < texts.size(); ++l)
    if (code == eng::kGameLanguages[l].code) return texts[l];
  return texts[0];
}

Translation Translation::with(const std::string& n) const {
  Translation out;
  for (size_t l = 0; l < texts.size(); ++l) out.texts[l] = replaced(texts[l], "{n}", n);
  return out;
}

Translation translationOf(const std::string& chinese) {
  const size_t first = chinese.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = chinese.find_last_not_of(' ');
  auto it = table().find(chinese.substr(first, last - first + 1));
  if (it == table().end()) return {};
  Translation out;
  for (size_t l = 0; l < out.texts.size(); ++l)
    out.texts[l] = chinese.substr(0, first) + it->second.texts[l] + chinese.substr(last + 1);
  return out;
}

void translate(eng::GameObject& o) {
  if (auto* label = o.get<eng::TextLabel>()) translate(o, translationOf(label->text));
}

void translate(eng::GameObject& o, const Translation& t, const std::string& phrase) {
  if (t.empty()) return;
  match_flow::translateLanguages helper;
  helper.rus = t.in("ru");
  helper.Oman = t.in("ar");
  helper.France = t.in("fr");
  helper.Vietnam = t.in("vi");
  helper.Brazil = t.in("pt");
  helper.English = t.in("en");
  helper.phrase = phrase;
  helper.canvass = true;
  o.add<match_flow::translateLanguages>(helper);
}

}  // namespace content
