/*
 * Supplies the colour-safe mode: whether it is on, its palette, and the mark that pairs a leader's
 * colour with a symbol.
 */
#include "content/rival_marks.h"

#include "content/models/sprites.h"
#include "match_flow/rival_mark.h"
#include "platform/settings_store.h"
#include "progress/progress_keys.h"

namespace content {

const std::array<eng::Color, 10>& colourSafePalette() {
  static const std::array<eng::Color, 10> palette{{
      {0.329f, 0.93f, 1.0f, 1},     // cyan: the player
      {0.607f, 0.74f, 0.023f, 1},   // olive
      {0.367f, 0.336f, 0.359f, 1},  // grey
      {0.402f, 0.53f, 0.965f, 1},   // sky blue
      {0.116f, 0.064f, 0.0f, 1},    // near black
      {0.03f, 0.054f, 0.896f, 1},   // deep blue
      {0.028f, 0.043f, 0.248f, 1},  // navy
      {0.666f, 0.573f, 0.574f, 1},  // rose grey
      {0.697f, 0.137f, 0.02f, 1},   // red
      {0.996f, 0.971f, 0.863f, 1},  // cream
  }};
  return palette;
}

// Only a stored 1 turns the mode on; any other number counts as off.
bool colourSafeOn(eng::World& w) { return w.settings().getInt(progress::kColorSafe) == 1; }

// Palette and symbols both number ten and wrap together, so leader 12 gets colour 2 and symbol 2.
// Numbers start at 0.
void markRival(eng::GameObject& leader, int i) {
  match_flow::RivalMark mark;
  mark.colour = colourSafePalette()[size_t(i) % colourSafePalette().size()];
  mark.symbol = models::rivalSymbol(i);
  leader.add<match_flow::RivalMark>(mark);
}

}  // namespace content
