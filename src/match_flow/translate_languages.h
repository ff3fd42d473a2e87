#pragma once
// Replaces a label's text by its translation for the device's system language. An empty
// translation, or a language without one, keeps the scene text. "*" and a backslash followed by
// the letter n in a translation become line breaks. Texts that code writes into the label later
// go through setTranslatedText, so they come out in the same language.
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class translateLanguages : public eng::Behaviour {
 public:
  std::string rus;      // Russian
  std::string Oman;     // Arabic
  std::string France;   // French
  std::string Vietnam;  // Vietnamese
  std::string Brazil;   // Portuguese
  std::string English;
  bool canvass = false;  // true on an interface text, false on a 3D label (both are text labels here)
  // The part of the texts written later that the translations stand for; empty: the scene text.
  std::string phrase;

  void onCreate() override;
  // The translation for a system language name, empty when there is none.
  std::string chosenText(const std::string& language) const;
  // text with every occurrence of the phrase replaced by the translation in use.
  std::string translated(const std::string& text) const;

 private:
  std::string source_;  // the phrase or scene text, once a translation is in use
  std::string chosen_;
};

// Sets the text of o's label, translated by each of o's language helpers (one per phrase).
void setTranslatedText(eng::GameObject* o, const std::string& text);

// "*" and the two characters '\' 'n' become line breaks.
std::string withLineBreaks(const std::string& text);

}  // namespace match_flow
