#pragma once
// The crowd counter box of a leader: it starts as the leader's child, later floats on its own,
// and removes itself once its leader is gone.
#include "platform/behaviour.h"

namespace match_flow {

class CountPetsBox : public eng::Behaviour {
 public:
  eng::Ref Main;  // the leader that owns the box

  void onCreate() override;
  void onFrame() override;
};

}  // namespace match_flow
