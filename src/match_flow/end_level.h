#pragma once
// The end panel's own script: the player's leaderboard row does not count once the player's
// leader is gone or the row sits above the board.
#include "platform/behaviour.h"

namespace match_flow {

class EndLevel : public eng::Behaviour {
 public:
  static constexpr float kAboveBoard = 1.5f;

  void onCreate() override;
};

}  // namespace match_flow
