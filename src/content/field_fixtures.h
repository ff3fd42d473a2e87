#pragma once
// The fixtures of the match field: produce and garden beds, boost pickups, farmers, obstacles,
// scenery generators, decorations and spinners.
#include <vector>

#include "platform/world.h"

namespace content {

struct FieldFixtures {
  std::vector<eng::Ref> produce;       // produce templates the beds grow
  std::vector<eng::Ref> boostPickups;  // one pickup template per boost kind, in the table's order
  std::vector<eng::Ref> beds;          // "gradkaEmpty (0)" ... "gradkaEmpty (23)"
  std::vector<eng::Ref> farmers;
};

// Builds the fixtures into the match scene. Call it after "Hero" exists: farmers find the
// player's leader when they are created. When "_MainSystem" has its match controller, its
// boost pickup list is filled.
FieldFixtures buildFieldFixtures(eng::World& world);

}  // namespace content
