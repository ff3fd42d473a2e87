#pragma once
// A field piece that removes itself once it is more than 40 units from the player's leader,
// checked every 5 seconds from a random phase.
#include "platform/behaviour.h"

namespace match {

class DestroyFar : public eng::Behaviour {
 public:
  float timer = 0;  // seconds since the last distance check
  eng::Ref hero;    // the object named "Hero"

  static constexpr float kCheckSeconds = 5;
  static constexpr float kMaxDistance = 40;

  void onStart() override;
  void onFrame() override;
};

}  // namespace match
