#include "app/balance_options.h"

#include <cstdio>
#include <string_view>
#include <thread>

#include "app/parse_number.h"
#include "progress/clamped_reads.h"

namespace app {

namespace {

std::optional<int64_t> wholeNumber(const char* text, int64_t lo, int64_t hi) {
  return text ? parseInteger(text, lo, hi) : std::nullopt;
}

std::optional<double> seconds(const char* text) { return text ? parseNumber(text, 0, 1e6) : std::nullopt; }

bool fail(const std::string& what) {
  std::fprintf(stderr, "farmcrowd balance: %s\n", what.c_str());
  printBalanceUsage();
  return false;
}

bool parseShard(const char* text, BalanceOptions& o) {
  const std::string_view s = text ? text : "";
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string k(s.substr(0, slash)), m(s.substr(slash + 1));
  const auto shards = wholeNumber(m.c_str(), 1, 1000000);
  const auto shard = shards ? wholeNumber(k.c_str(), 0, *shards - 1) : std::nullopt;
  if (!shard) return false;
  o.shard = *shard;
  o.shards = *shards;
  return true;
}

// "A,B,C,D": the four skill levels, each one the game can reach.
bool parseSkills(const char* text, BalanceOptions& o) {
  std::string rest = text ? text : "";
  for (size_t k = 0; k < o.skills.size(); ++k) {
    const size_t comma = rest.find(',');
    if ((comma == std::string::npos) != (k + 1 == o.skills.size())) return false;
    const auto level = wholeNumber(rest.substr(0, comma).c_str(), 0, progress::kMaxSkillLevel);
    if (!level) return false;
    o.skills[k] = int(*level);
    rest.erase(0, comma == std::string::npos ? rest.size() : comma + 1);
  }
  return true;
}

bool parseOne(std::string_view a, const char* v, BalanceOptions& o) {
  if (a == "--matches") {
    const auto n = wholeNumber(v, 1, 100000000);
    o.matches = n.value_or(0);
    return n || fail("--matches wants a whole number of at least 1");
  }
  if (a == "--jobs") {
    const auto n = wholeNumber(v, 1, 1024);
    o.jobs = int(n.value_or(0));
    return n || fail("--jobs wants a whole number from 1 to 1024");
  }
  if (a == "--seed") {
    const auto n = wholeNumber(v, 0, 4000000000LL);
    o.seed = (unsigned long)n.value_or(0);
    return n || fail("--seed wants a whole number from 0");
  }
  if (a == "--wait") {
    const auto s = seconds(v);
    o.wait = float(s.value_or(0));
    return s || fail("--wait wants seconds, 0 or more");
  }
  if (a == "--player") {
    const std::string_view p = v ? v : "";
    o.mode = p == "autopilot" ? PlayerMode::Autopilot : PlayerMode::Idle;
    return p == "idle" || p == "autopilot" || fail("--player is idle or autopilot");
  }
  if (a == "--skills")
    return parseSkills(v, o) || fail("--skills wants four levels A,B,C,D, each from 0 to " +
                                     std::to_string(progress::kMaxSkillLevel));
  if (a == "--shard") return parseShard(v, o) || fail("--shard wants K/M with 0 <= K < M");
  if (a == "--out") {
    o.out = v ? v : "";
    return !o.out.empty() || fail("--out wants a folder");
  }
  return fail("unknown option: " + std::string(a));
}

}  // namespace

void printBalanceUsage() {
  std::fputs(
      "usage: farmcrowd balance [--matches N] [--jobs J] [--seed S] [--player idle|autopilot]\n"
      "                         [--wait S] [--skills A,B,C,D] [--shard K/M] --out DIR\n"
      "       farmcrowd balance merge DIR... --out DIR\n"
      "  --matches N    whole matches to play (default 100); match i uses seed S + i\n"
      "  --jobs J       worker processes (default: the number of cores)\n"
      "  --seed S       seed of match 0 (default 1)\n"
      "  --player P     idle: waits --wait seconds, taps once and never steers (default);\n"
      "                 autopilot: steers with the joystick toward food and smaller crowds\n"
      "  --wait S       seconds before the player's first tap (default 5)\n"
      "  --skills A,B,C,D  the player's four upgrade levels (default 1,1,1,1: never upgraded)\n"
      "  --shard K/M    play only matches K, K + M, K + 2M, ... (0 <= K < M)\n"
      "  --out DIR      writes matches.csv, curves.csv, summary.json and summary.svg there\n",
      stderr);
}

std::optional<BalanceOptions> parseBalanceOptions(int argc, char** argv) {
  BalanceOptions o;
  o.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  int i = 1;
  const bool merging = argc > 1 && std::string_view(argv[1]) == "merge";
  if (merging) {
    for (i = 2; i < argc && std::string_view(argv[i]).rfind("--", 0) != 0; ++i) o.merge.push_back(argv[i]);
    if (o.merge.empty()) return fail("merge wants the folders of the runs to join"), std::nullopt;
  }
  for (; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      printBalanceUsage();
      return std::nullopt;
    }
    if (a == "--worker") {
      // Internal: the runner's own worker processes, "--worker FIRST STEP".
      const auto first = i + 2 < argc ? wholeNumber(argv[i + 1], 0, 100000000) : std::nullopt;
      const auto step = first ? wholeNumber(argv[i + 2], 1, 100000000) : std::nullopt;
      if (!step) return fail("--worker wants FIRST STEP"), std::nullopt;
      o.workerFirst = *first;
      o.workerStep = *step;
      i += 2;
      continue;
    }
    if (i + 1 >= argc) return fail("missing value after " + std::string(a)), std::nullopt;
    if (merging && a != "--out") return fail("merge takes only folders and --out"), std::nullopt;
    if (!parseOne(a, argv[++i], o)) return std::nullopt;
  }
  if (o.out.empty() && !o.workerFirst) return fail("--out DIR is needed"), std::nullopt;
  return o;
}

}  // namespace app
