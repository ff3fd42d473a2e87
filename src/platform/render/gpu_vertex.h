#pragma once
// One vertex as the mesh shaders read it.
#include "platform/math.h"

namespace render {

struct GpuVertex {
  eng::Vec3 position{0};
  eng::Vec3 normal{0, 1, 0};
  eng::Color color{1};
  float slot = 0;      // material slot the instance colours it with; kNoSlot: never drawn
  float emission = 0;  // added to the slot's emission (baked vertices carry their material's)
};
inline constexpr float kNoSlot = 1000;

}  // namespace render
