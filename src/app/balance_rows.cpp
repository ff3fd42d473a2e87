/*
 * Builds the headers of the two tables, splits rows into cells and tests each cell with a small
 * predicate picked by its column. checkMatchesRow and checkCurvesRow each pair the column names
 * out of a header with a list of predicates in the same order; check walks both side by side and
 * words the first mismatch. readTable runs one of these checks over a whole text and collects the
 * rows that pass, stopping at the first bad one. Column order is the shared contract: a header and
 * its predicates have to change together.
 */
#include "app/balance_rows.h"

#include <functional>
#include <sstream>
#include <vector>

#include "app/balance_match.h"
#include "app/balance_options.h"
#include "platform/checked_values.h"
#include "progress/clamped_reads.h"

namespace app {

namespace {

// A row's seed is the run's seed plus the match index, so the limit is the sum of both maxima and
// not the largest seed option alone.
constexpr eng::WholeRange kSeeds{0, kBalanceSeed.max + kBalanceMatches.max};
constexpr eng::WholeRange kCrowd{0, 100000000};
constexpr eng::WholeRange kPlace{1, kBalanceBots + 1};
constexpr eng::NumberRange kSeconds{0, 86400};
constexpr eng::WholeRange kFrames{0, 86400 * 60};
const eng::Words kKnockedOutBy{"bot", "farmer", "none"};

using Cell = std::function<bool(const std::string&)>;

Cell whole(eng::WholeRange r) {
  return [r](const std::string& c) { return bool(r.parse(c)); };
}
Cell seconds() {
  return [](const std::string& c) { return bool(kSeconds.parse(c)); };
}
// Keeps a reference to the words, where whole copies its range, so the list passed in has to
// outlive the returned cell.
Cell word(const eng::Words& words) {
  return [&words](const std::string& c) { return bool(eng::parseWord(c, words)); };
}
// The four skill levels as the rows write them, "A/B/C/D".
Cell skills() {
  return [](const std::string& c) {
    std::string_view rest = c;
    for (int k = 0; k < 4; ++k) {
      const size_t slash = rest.find('/');
      // The slash has to be missing in the fourth part and there alone: "1/2/3" fails at k = 2,
      // "1/2/3/4/5" at k = 3.
      if ((slash == std::string_view::npos) != (k == 3)) return false;
      if (!eng::parseInteger(rest.substr(0, slash), 0, progress::kMaxSkillLevel)) return false;
      rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    }
    return true;
  };
}
// An empty cell: none (not knocked out yet, no tap, the match was over).
Cell orEmpty(Cell cell) {
  return [cell](const std::string& c) { return c.empty() || cell(c); };
}

std::string check(const std::string& row, const std::vector<std::string>& names,
                  const std::vector<Cell>& kinds) {
  const std::vector<std::string> c = cells(row);
  if (c.size() != kinds.size())
    return "wants " + std::to_string(kinds.size()) + " cells, has " + std::to_string(c.size());
  for (size_t i = 0; i < c.size(); ++i)
    if (!kinds[i](c[i])) return "column " + names[i] + " can't hold '" + c[i].substr(0, 40) + "'";
  return "";
}

std::vector<Cell> matchesKinds() {
  std::vector<Cell> k{whole(kSeeds),      word(kPlayerModes),
                      skills(),           [](const std::string& c) { return c == "out" || kPlace.parse(c); },
                      whole(kCrowd),      whole(kCrowd),
                      orEmpty(seconds()), orEmpty(seconds()),
                      word(kKnockedOutBy)};
  for (int i = 0; i < kBalanceBots; ++i) k.push_back(orEmpty(whole(kCrowd)));
  for (const Cell& c :
       {orEmpty(seconds()), seconds(), whole(kCrowd), whole(kCrowd), whole(kCrowd), whole(kFrames)})
    k.push_back(c);
  return k;
}

}  // namespace

std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::stringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
  // getline gives no cell after a final comma, so "7,3," yields two and the third, empty one is
  // added here; an empty row has no cells.
  if (!row.empty() && row.back() == ',') out.emplace_back();
  return out;
}

std::string matchesHeader() {
  std::string h =
      "seed,player,skills,player_place,player_peak,player_final,first_tap_s,knocked_out_s,knocked_out_by";
  for (int i = 1; i <= kBalanceBots; ++i) h += ",bot" + std::to_string(i) + "_final";
  return h +
         ",first_knockout_s,match_length_s,pickups_taken,knockouts,farmer_knockouts,board_misordered_frames";
}

std::string curvesHeader() {
  std::string h = "seed";
  for (int s = 1; s <= kCurveSamples; ++s)
    for (const char* who : {"first", "second", "third", "player"})
      h += ",t" + std::to_string(s * kCurveStep) + "_" + who;
  return h;
}

std::string checkMatchesRow(const std::string& row) {
  static const std::vector<std::string> names = cells(matchesHeader());
  static const std::vector<Cell> kinds = matchesKinds();
  return check(row, names, kinds);
}

std::string checkCurvesRow(const std::string& row) {
  // Must come before kinds, whose initializer counts names: one seed cell, then crowd cells until
  // the lengths agree.
  static const std::vector<std::string> names = cells(curvesHeader());
  static const std::vector<Cell> kinds = [] {
    std::vector<Cell> k{whole(kSeeds)};
    while (k.size() < names.size()) k.push_back(orEmpty(whole(kCrowd)));
    return k;
  }();
  return check(row, names, kinds);
}

std::string readTable(const std::string& text, const std::string& header,
                      std::string (*checkRow)(const std::string&), std::vector<std::string>& rows) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != header) return "not a balancing run's file";
  // A torn last row has no line end: it is named like any other bad row.
  const bool whole = text.back() == '\n';
  for (int n = 2; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    std::string why = checkRow(line);
    if (why.empty() && in.eof() && !whole) why = "the row is cut short (no line end)";
    if (!why.empty()) return std::to_string(n) + ": " + why;
    rows.push_back(line);
  }
  return "";
}

unsigned long rowSeed(const std::string& row) {
  return (unsigned long)kSeeds.parse(row.substr(0, row.find(','))).value_or(0);
}

}  // namespace app
