#pragma once
// The game's texts in the languages of the language helper, by their Chinese scene text. The
// scene builders give every label the helper, so a label speaks the device's language when its
// text has a row and keeps the Chinese scene text otherwise.
#include <string>

#include "platform/game_object.h"

namespace content {

struct Translation {
  std::string english;
};

// The row of a Chinese text (leading and trailing spaces kept around the translation); an
// empty row when the table has none.
Translation translationOf(const std::string& chinese);

// Gives the label on o the language helper with the row of its text.
void translate(eng::GameObject& o);
// The same for a text built in code: t translates phrase (the whole scene text when empty)
// wherever it appears in what is written into the label later.
void translate(eng::GameObject& o, const Translation& t, const std::string& phrase = {});

}  // namespace content
