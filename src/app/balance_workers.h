#pragma once
// The worker processes of a balancing run: copies of this program (fork and exec) that each
// play every J-th match of the run and print one line per match, read back by the runner.
#include <map>
#include <optional>
#include <string>

#include "app/balance_options.h"

namespace app {

struct MatchLines {
  std::string match;  // the matches.csv row
  std::string curve;  // the curves.csv row
};

// In a worker: plays its matches and prints them. The process exit code.
int runWorker(const BalanceOptions& o);
// In the runner: the rows of every match of the shard by match index, with a progress line on
// standard error; nullopt after a worker failed.
std::optional<std::map<long, MatchLines>> runWorkers(const BalanceOptions& o, double& seconds);

}  // namespace app
