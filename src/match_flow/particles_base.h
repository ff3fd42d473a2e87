#pragma once
// The particle spawner on "_MainSystem": "SetPos" then "ClonePart" drops an effect copy there.
#include <vector>

#include "platform/behaviour.h"

namespace match_flow {

class ParticlesBase : public eng::Behaviour {
 public:
  std::vector<eng::Ref> particles;  // effect templates; 1 is the burst the crowd code asks for
  eng::Ref paren;                   // parent of the next copy only, or none
  eng::Vec3 pos{0};                 // where the next copy goes

  void SetPos(eng::Vec3 p);
  void ClonePart(int index);
  void SetParent(eng::Ref p);
};

}  // namespace match_flow
