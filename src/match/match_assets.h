#pragma once
// The match's asset lists, filled in the scene on "_MainSystem" next to the match controller:
// the crowd code reads them here, so it needs nothing from the match flow above it.
#include <vector>

#include "platform/behaviour.h"
#include "platform/mesh.h"

namespace match {

class MatchAssets : public eng::Behaviour {
 public:
  std::vector<eng::SpriteRef> Boots;   // boost icons; 0 is the speed-boost icon of a leader
  std::vector<eng::Ref> BootsPrefabs;  // boost pickup templates spawned on the field
  std::vector<eng::Ref> Effects;       // 0 effect where a pet dies, 1 where one comes back
};

}  // namespace match
