#pragma once
// The match camera: after every frame it eases toward a fixed offset above and behind the
// player's leader, its followed point held inside the field so that the view stays on it.
// Its rotation is left as the scene set it.
#include "platform/behaviour.h"

namespace match_flow {

class CameraMovement : public eng::Behaviour {
 public:
  float speed = 5;  // follow rate per second
  eng::Ref hero;    // the player's leader
  // Scene values: the followed point (the leader's x and z) is kept within these; equal
  // corners leave it unbounded.
  eng::Vec2 followMin{0};
  eng::Vec2 followMax{0};

  static constexpr eng::Vec3 kOffset{0, 18, -15.5f};

  void onCreate() override;
  void onAfterFrame() override;
};

}  // namespace match_flow
