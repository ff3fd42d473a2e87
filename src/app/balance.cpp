/*
 * Does one of three jobs picked by the command line: a worker's share of matches, a merge of
 * finished folders, or a new run spread over workers. Playing and merging both collect the two
 * rows of each match in a map keyed by seed, so the output is in seed order however the rows
 * arrived. writeRun() is reached only when the steps before it have succeeded.
 */
#include "app/balance.h"

#include <cstdio>
#include <map>

#include "app/balance_options.h"
#include "app/balance_rows.h"
#include "app/balance_summary.h"
#include "app/balance_workers.h"

namespace app {

namespace {

// Rows of several runs by seed; a seed met twice must have the same rows.
bool join(const RunRows& run, std::map<unsigned long, MatchLines>& bySeed) {
  for (size_t i = 0; i < run.matches.size() && i < run.curves.size(); ++i) {
    const unsigned long seed = rowSeed(run.matches[i]);
    const MatchLines lines{run.matches[i], run.curves[i]};
    // emplace() keeps the rows met first, so a seed shared by two folders is joined once.
    // Differing rows end the merge before anything is written.
    auto [it, fresh] = bySeed.emplace(seed, lines);
    if (!fresh && (it->second.match != lines.match || it->second.curve != lines.curve)) {
      std::fprintf(stderr, "farmcrowd balance: seed %lu has different results in two folders\n", seed);
      return false;
    }
  }
  return true;
}

RunRows inOrder(const std::map<unsigned long, MatchLines>& bySeed) {
  RunRows rows;
  for (const auto& [seed, lines] : bySeed) {
    rows.matches.push_back(lines.match);
    rows.curves.push_back(lines.curve);
  }
  return rows;
}

int merge(const BalanceOptions& o) {
  std::map<unsigned long, MatchLines> bySeed;
  for (const std::string& dir : o.merge) {
    RunRows run;
    if (!readRun(dir, run) || !join(run, bySeed)) return 1;
  }
  return writeRun(o.out, inOrder(bySeed)) ? 0 : 1;
}

int play(const BalanceOptions& o) {
  // Before the first match: a folder that can't take the results fails now, not after them.
  if (!checkOut(o.out)) return 1;
  double seconds = 0;
  const auto rows = runWorkers(o, seconds);
  if (!rows) return 1;
  std::map<unsigned long, MatchLines> bySeed;
  // Results come back by match index and are filed by seed: with --seed 5, index 3 goes under 8.
  for (const auto& [index, lines] : *rows) bySeed[o.seed + (unsigned long)index] = lines;
  if (!writeRun(o.out, inOrder(bySeed))) return 1;
  const double rate = seconds > 0 ? double(rows->size()) / seconds : 0;
  std::printf("speed: %zu matches in %.1f s, %.2f matches/s with %d jobs (%.2f per job)\n", rows->size(),
              seconds, rate, o.jobs, rate / o.jobs);
  return 0;
}

}  // namespace

int runBalance(int argc, char** argv) {
  int exitCode = 0;
  const auto o = parseBalanceOptions(argc, argv, exitCode);
  if (!o) return exitCode;
  // This asks whether the option was given, not for its value, so a worker starting at match 0 is
  // still a worker.
  if (o->workerFirst) return runWorker(*o);
  if (!o->merge.empty()) return merge(*o);
  return play(*o);
}

}  // namespace app
