#pragma once
// What the renderer did in one frame, for the on-screen counter, tests and screenshots.
#include <cstdint>
#include <string>

namespace render {

struct RenderStats {
  int drawCalls = 0;  // every draw call of the frame, shadow pass included
  int instances = 0;  // instances drawn in colour passes: one per mesh material slot, sprite,
                      // slider bar and live particle (glyphs are counted as labels)
  int labels = 0;     // text labels drawn
  // Samples that passed the depth test in each pass, counted only where the renderer was asked
  // to (benchmarks: what a phone's GPU shades per screen pixel). The shadow pass's are of the
  // shadow map.
  uint64_t shadowFragments = 0, opaqueFragments = 0, sortedFragments = 0;

  // "draw_calls=N instances=N labels=N"
  std::string describe() const;
};

}  // namespace render
