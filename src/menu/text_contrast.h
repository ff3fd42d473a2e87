#pragma once
// Keeps the texts on a tinted tile readable. Code tints tiles to show their state (today's
// calendar day, a claimed day, a collected achievement); whenever the tint changes, a label on
// the tile whose colour reads below 4.5 : 1 (WCAG's contrast ratio) against the tile as drawn
// over what lies behind it turns dark or white, whichever reads better, and gets its own
// colour back once that reads again.
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace menu {

inline constexpr float kReadableContrast = 4.5f;

class TextContrast : public eng::Behaviour {
 public:
  eng::Color backdrop{1};  // scene: what the tile lies on

  void onStart() override;
  void onFrame() override;

 private:
  struct Text {
    eng::Ref label;
    eng::Color own;
  };
  std::vector<Text> texts_;  // the labels of the tile's direct children
  eng::Color seenTint_{-1};
};

// WCAG 2 contrast ratio of two opaque sRGB colours, 1 to 21.
float contrastRatio(eng::Color a, eng::Color b);
// The colour a tinted sprite shows at its middle, laid over backdrop.
eng::Color shownColour(const eng::GameObject& tile, eng::Color backdrop);

}  // namespace menu
