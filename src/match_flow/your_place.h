#pragma once
// The final-place label of the end panel: read once from the height of the player's
// leaderboard row "numHero"; a knocked-out crowd is told so instead.
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class YourPlace : public eng::Behaviour {
 public:
  std::string ss;                // the place text written
  std::string knockedOut = "-";  // scene value: written instead of a place once the player's crowd is out
  eng::Ref caption;              // scene value: the label above a place, hidden then
  eng::Ref knockedOutNote;       // scene value: a label shown then instead of the caption

  void onCreate() override;
  void onFrame() override;
  // "1st" ... "6th" for the first six row heights, "-" for anything else.
  static std::string placeText(float rowHeight);

 private:
  void tellKnockedOut();
  // A panel opened by a knock-out in a physics step gets its first frame in that same frame,
  // while the knocked-out leader still exists; the place is read from the frame after.
  long createdFrame_ = 0;
};

}  // namespace match_flow
