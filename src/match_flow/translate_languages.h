#pragma once
// Replaces a label's text by its translation for the device's system language. An empty
// translation, or a language without one, keeps the scene text. "*" and a backslash followed by
// the letter n in a translation become line breaks.
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class translateLanguages : public eng::Behaviour {
 public:
  std::string rus;       // Russian
  std::string Oman;      // Arabic
  std::string France;    // French
  std::string Vietnam;   // Vietnamese
  std::string Brazil;    // Portuguese
  bool canvass = false;  // true on an interface text, false on a 3D label (both are text labels here)

  void onCreate() override;
  // The translation for a system language name, empty when there is none.
  std::string chosenText(const std::string& language) const;
};

// "*" and the two characters '\' 'n' become line breaks.
std::string withLineBreaks(const std::string& text);

}  // namespace match_flow
