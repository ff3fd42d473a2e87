/*
 * Turns the command line into a BalanceOptions, or into an exit status when there is nothing to
 * run. Each option pairs a check, which refuses bad text with a message, with a callback that
 * parses the same text again and stores it. Rules that involve more than one option wait for the
 * callback on the whole command line, which runs after the options are read. The merge subcommand
 * fills the same structure, and its list of folders is what later tells a merge from a run.
 */
#include "app/balance_options.h"

#include <thread>

#include "app/command_line.h"
#include "progress/clamped_reads.h"

namespace app {

namespace {

constexpr eng::WholeRange kJobs{1, 1024};
constexpr eng::WholeRange kShards{1, 1000000};
// Serves both numbers of --worker, so a STEP of 0 passes this range and is refused later, in the
// final callback.
constexpr eng::WholeRange kWorkerIndex{0, kBalanceMatches.max};
constexpr eng::NumberRange kWait{0, 1e6};

// K/M with 0 <= K < M.
std::optional<std::pair<long, long>> parseShard(const std::string& text) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  // M is read first because it bounds K: in 3/8, M is 8 and K may be 0 to 7, so the result is 3
  // and 8, while 8/8 is refused.
  const auto shards = kShards.parse(std::string_view(text).substr(slash + 1));
  const auto shard =
      shards ? eng::parseInteger(std::string_view(text).substr(0, slash), 0, *shards - 1) : std::nullopt;
  if (!shard) return std::nullopt;
  return std::pair<long, long>(long(*shard), long(*shards));
}

// Uses the parser itself as the test, so a text that passes here also parses in the option's
// callback.
CLI::Validator shardCheck() {
  return CLI::Validator(
      [](std::string& text) {
        return parseShard(text) ? std::string() : "wants K/M with 0 <= K < M, got '" + text + "'";
      },
      "");
}

// "A,B,C,D": the four skill levels, each one the game can reach.
std::optional<Skills> parseSkills(std::string_view text) {
  Skills skills{};
  for (size_t k = 0; k < skills.size(); ++k) {
    const size_t comma = text.find(',');
    // A comma must follow every level but the last. With 1,2,3 the third level lacks its comma,
    // and with 1,2,3,4,5 the fourth has one too many; both are refused.
    if ((comma == std::string_view::npos) != (k + 1 == skills.size())) return std::nullopt;
    const auto level = eng::parseInteger(text.substr(0, comma), 0, progress::kMaxSkillLevel);
    if (!level) return std::nullopt;
    skills[k] = int(*level);
    // Steps past the level and its comma. After the last level no comma is left, so the whole rest
    // is dropped.
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return skills;
}

CLI::Validator skillsCheck() {
  return CLI::Validator(
      [](std::string& text) {
        return parseSkills(text) ? std::string()
                                 : "wants four levels A,B,C,D, each from 0 to " +
                                       std::to_string(progress::kMaxSkillLevel) + ", got '" + text + "'";
      },
      "");
}

void addPlayOptions(CLI::App& cli, BalanceOptions& o) {
  // The callbacks here use the parsed value without testing it. They rely on the check of the same
  // option having run first, so a callback and its check must keep the same range; widening only
  // the check would let an empty result be used.
  cli.add_option_function<std::string>(
         "--matches", [&](const std::string& v) { o.matches = long(*kBalanceMatches.parse(v)); },
         "whole matches to play (default 100); match i uses seed S + i")
      ->type_name("N")
      ->check(whole(kBalanceMatches));
  cli.add_option_function<std::string>(
         "--jobs", [&](const std::string& v) { o.jobs = int(*kJobs.parse(v)); },
         "worker processes (default: the number of cores)")
      ->type_name("J")
      ->check(whole(kJobs));
  cli.add_option_function<std::string>(
         "--seed", [&](const std::string& v) { o.seed = (unsigned long)*kBalanceSeed.parse(v); },
         "seed of match 0 (default 1)")
      ->type_name("S")
      ->check(whole(kBalanceSeed));
  // The callback takes any word other than autopilot as idle, so it is the check that keeps
  // misspelled modes out.
  cli.add_option_function<std::string>(
         "--player",
         [&](const std::string& v) { o.mode = v == "autopilot" ? PlayerMode::Autopilot : PlayerMode::Idle; },
         "idle: waits --wait seconds, taps once and never steers (default); autopilot: steers with the "
         "joystick toward food and smaller crowds")
      ->type_name("idle|autopilot")
      ->check(oneOf(kPlayerModes));
  cli.add_option_function<std::string>(
         "--wait", [&](const std::string& v) { o.wait = float(*kWait.parse(v)); },
         "seconds before the player's first tap (default 5)")
      ->type_name("S")
      ->check(number(kWait));
  cli.add_option_function<std::string>(
         "--skills", [&](const std::string& v) { o.skills = *parseSkills(v); },
         "the player's four upgrade levels (default 1,1,1,1: never upgraded)")
      ->type_name("A,B,C,D")
      ->check(skillsCheck());
  cli.add_option_function<std::string>(
         "--shard", [&](const std::string& v) { std::tie(o.shard, o.shards) = *parseShard(v); },
         "play only matches K, K + M, K + 2M, ... (0 <= K < M)")
      ->type_name("K/M")
      ->check(shardCheck());
  // Internal: the runner's own worker processes, "--worker FIRST STEP".
  cli.add_option_function<std::vector<std::string>>("--worker",
                                                    [&](const std::vector<std::string>& v) {
                                                      // Two values are sure to be there because the option
                                                      // expects exactly 2. The empty group name keeps it
                                                      // out of the help.
                                                      o.workerFirst = long(*kWorkerIndex.parse(v[0]));
                                                      o.workerStep = long(*kWorkerIndex.parse(v[1]));
                                                    })
      ->expected(2)
      ->check(whole(kWorkerIndex))
      ->group("");
}

}  // namespace

std::optional<BalanceOptions> parseBalanceOptions(int argc, char** argv, int& exitCode) {
  BalanceOptions o;
  // hardware_concurrency() may return 0 when the number is unknown, and a run needs at least one
  // job.
  o.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  CLI::App cli("Plays whole matches headless and sums them up.", "farmcrowd balance");
  cli.get_formatter()->column_width(20);
  addPlayOptions(cli, o);
  auto* out =
      cli.add_option("--out", o.out, "writes matches.csv, curves.csv, summary.json and summary.svg there")
          ->type_name("DIR");
  CLI::App* merge = cli.add_subcommand("merge", "joins the folders of several runs into one");
  merge->add_option("folders", o.merge, "the folders of the runs to join")->required()->type_name("DIR");
  merge->add_option("--out", o.out, "the folder of the joined run")->required()->type_name("DIR");
  // A merge returns early because its own options are already marked as required. For the rest,
  // --out can't simply be required, since a worker prints its rows and needs no folder.
  cli.callback([&] {
    if (merge->parsed()) return;
    if (o.workerFirst && o.workerStep < 1)
      throw CLI::ValidationError("--worker", "wants a STEP of 1 or more");
    if (!o.workerFirst && out->count() == 0) throw CLI::RequiredError("--out");
  });
  // Asking for help ends here as well as a mistake does, so the caller must use exitCode and not
  // take a missing result for a failure.
  if (const auto stop = parseCommandLine(cli, "farmcrowd balance", argc, argv)) {
    exitCode = *stop;
    return std::nullopt;
  }
  exitCode = 0;
  return o;
}

}  // namespace app
