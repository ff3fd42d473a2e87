#pragma once
// The final-place label of the end panel: read once from the height of the player's
// leaderboard row "numHero".
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class YourPlace : public eng::Behaviour {
 public:
  std::string ss;  // the place text written

  void onFrame() override;
  // "1st" ... "6th" for the first six row heights, "-" for anything else.
  static std::string placeText(float rowHeight);
};

}  // namespace match_flow
