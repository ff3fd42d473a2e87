#pragma once
// One whole match of the real "game" scene played headless for a balancing run, and what it
// tells: the player's place, crowd and knock-out, every bot's crowd, the crowd curves.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/balance_player.h"

namespace app {

inline constexpr int kBalanceBots = 9;
inline constexpr int kCurveStep = 10;  // seconds of the match clock between curve samples

struct MatchOutcome {
  unsigned long seed = 0;
  PlayerMode mode = PlayerMode::Idle;
  Skills skills{};
  std::optional<int> place;  // none: knocked out
  int peak = 0;
  int final = 0;
  std::optional<float> firstTap;
  std::optional<float> knockedOut;
  std::string knockedOutBy = "none";                  // "bot", "farmer" or "none"
  std::array<std::optional<int>, kBalanceBots> bots;  // none: knocked out
  std::optional<float> firstKnockOut;
  float length = 0;
  int pickups = 0;  // boost pickups the player's crowd took
  int knockOuts = 0;
  int farmerKnockOuts = 0;
  int misorderedFrames = 0;  // frames whose leaderboard showed a bigger count below a smaller one
  // Per sample of the match clock: the crowds ranked 1st, 2nd, 3rd and the player's; none once
  // the match was over, except the player's, which is 0 after a knock-out.
  std::vector<std::array<std::optional<int>, 4>> curve;
};

// Game seconds are scaled time since the scene began (the breaks don't count).
MatchOutcome playMatch(unsigned long seed, PlayerMode mode, float waitSeconds, const Skills& skills);

const char* modeName(PlayerMode mode);
// "A,B,C,D" with the separator given.
std::string skillsText(const Skills& skills, char separator);
std::string matchesRow(const MatchOutcome& m);
std::string curvesRow(const MatchOutcome& m);

}  // namespace app
