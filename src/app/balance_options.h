#pragma once
// The command line of the balancing runs:
//   farmcrowd balance [--matches N] [--jobs J] [--seed S] [--player idle|autopilot] [--wait S]
//                     [--skills A,B,C,D] [--shard K/M] --out DIR
//   farmcrowd balance merge DIR... --out DIR
#include <optional>
#include <string>
#include <vector>

#include "app/balance_player.h"
#include "platform/checked_values.h"

namespace app {

inline constexpr eng::WholeRange kBalanceMatches{1, 100000000};
inline constexpr eng::WholeRange kBalanceSeed{0, 4000000000LL};
inline const eng::Words kPlayerModes{"idle", "autopilot"};  // PlayerMode::Idle, PlayerMode::Autopilot

struct BalanceOptions {
  long matches = 100;
  int jobs = 1;  // the number of cores unless given
  unsigned long seed = 1;
  PlayerMode mode = PlayerMode::Idle;
  float wait = 5;             // seconds the idle player waits before its first tap
  Skills skills{1, 1, 1, 1};  // a fresh installation's levels: a player who never upgraded
  long shard = 0;             // plays matches shard, shard + shards, ...
  long shards = 1;
  std::string out;
  std::vector<std::string> merge;  // folders to join; empty: play
  // A worker process plays matches first, first + step, ... below `matches` and prints them.
  std::optional<long> workerFirst;
  long workerStep = 1;
};

// argv[0] is "balance". nullopt after printing the problem (or the help) to standard error, with
// the exit status.
std::optional<BalanceOptions> parseBalanceOptions(int argc, char** argv, int& exitCode);

}  // namespace app
