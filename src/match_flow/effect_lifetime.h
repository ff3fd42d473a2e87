#pragma once
// Removes a copied effect once it has played, so bursts left on the field do not pile up.
#include "platform/behaviour.h"

namespace match_flow {

class EffectLifetime : public eng::Behaviour {
 public:
  float seconds = 1.5f;  // game seconds the copy lives

  void onCreate() override;
};

}  // namespace match_flow
