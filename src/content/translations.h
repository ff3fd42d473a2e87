#pragma once
// The game's texts in every language of the language helper, by their Chinese scene text. The
// texts live in the text table texts.tsv beside this file, one row per text and one column per
// language, built into the program. The scene builders give every label the helper, so a label
// speaks the device's language when its text has a row and keeps the Chinese scene text otherwise.
#include <array>
#include <iterator>
#include <string>

#include "platform/game_object.h"
#include "platform/locale_language.h"

namespace content {

// One row of the table: a text in each language, in the order of eng::kGameLanguages.
struct Translation {
  std::array<std::string, std::size(eng::kGameLanguages)> texts;

  bool empty() const { return texts[0].empty(); }
  // The text in the language with this code ("zh", "en", ...).
  const std::string& in(std::string_view code) const;
  // The row with "{n}" in every text replaced by n (rows like "第{n}天").
  Translation with(const std::string& n) const;
};

// The row of a Chinese text (leading and trailing spaces kept around every translation); an
// empty row when the table has none.
Translation translationOf(const std::string& chinese);

// Gives the label on o the language helper with the row of its text.
void translate(eng::GameObject& o);
// The same for a text built in code: t translates phrase (the whole scene text when empty)
// wherever it appears in what is written into the label later.
void translate(eng::GameObject& o, const Translation& t, const std::string& phrase = {});

}  // namespace content
