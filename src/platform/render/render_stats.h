#pragma once
// What the renderer did in one frame, for the on-screen counter, tests and screenshots.
#include <string>

namespace render {

struct RenderStats {
  int drawCalls = 0;  // every draw call of the frame, shadow pass included
  int instances = 0;  // instances drawn in colour passes: one per mesh material slot, sprite,
                      // slider bar and live particle (glyphs are counted as labels)
  int labels = 0;     // text labels drawn

  // "draw_calls=N instances=N labels=N"
  std::string describe() const;
};

}  // namespace render
