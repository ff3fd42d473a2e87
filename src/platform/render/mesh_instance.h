#pragma once
// One object as a mesh draw shows it.
#include <cstdint>

#include "platform/math.h"

namespace render {

// Material slots one mesh draw dresses; a mesh with more slots is drawn once per four.
inline constexpr uint32_t kSlotsPerDraw = 4;
// The colour of a slot an instance does not draw (its triangles are dropped).
inline constexpr eng::Color kHiddenSlot{0, 0, 0, -1};

// Per-instance data of a mesh draw: where it stands and how each of its slots looks, so
// objects of one mesh in any materials (every crowd in its own skin) share one draw.
struct MeshInstance {
  eng::Mat4 model{1};
  eng::Color colors[kSlotsPerDraw] = {kHiddenSlot, kHiddenSlot, kHiddenSlot, kHiddenSlot};
  eng::Vec4 emission{0};  // per slot: 0 lit, 1 unlit full colour
};

}  // namespace render
