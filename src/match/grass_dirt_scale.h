#pragma once
// Decoration randomiser: a random turn and size, laid flat on the ground, once at start.
#include "platform/behaviour.h"

namespace match {

class GrassDirtScale : public eng::Behaviour {
 public:
  static constexpr float kGroundHeight = 0.05f;  // just above the field, against flicker

  void onStart() override;
};

}  // namespace match
