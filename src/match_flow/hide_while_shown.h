#pragma once
// Keeps the drawings of another object and everything under it off while this object is shown:
// the end panel hides the leaderboard, whose rows stay in place (the panel reads the place
// from them) but draw nothing.
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class HideWhileShown : public eng::Behaviour {
 public:
  std::string hidden;  // the name of the object hidden

  void onEnable() override { show(false); }
  void onDisable() override { show(true); }

 private:
  void show(bool on);
};

}  // namespace match_flow
