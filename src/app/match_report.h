#pragma once
// What a headless run tells about the match it played: the final place, the player's crowd
// and score, and the coins the end panel paid (before any doubled reward). Watches the match
// scene after every frame.
#include <optional>
#include <string>

#include "platform/world.h"

namespace app {

class MatchReport {
 public:
  void afterFrame(eng::World& world);
  // One line, or nothing when no match ended during the run.
  std::optional<std::string> summary() const;

 private:
  int crowd_ = 0;
  int score_ = 0;
  bool ended_ = false;
  std::string place_ = "-";
  std::string coins_;
};

}  // namespace app
