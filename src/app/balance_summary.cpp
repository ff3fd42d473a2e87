/*
 * Turns the text rows of a run into one Summary and renders that as JSON, as an SVG chart and as a
 * printed table. On the way out, writeRun probes the folder, summarizes, builds all four texts in
 * memory, writes them under temporary names and then renames them. On the way in, readRun loads
 * both tables through their row checks and makes sure that they list the same matches in the same
 * order. The summary finds match columns by header name but curve cells by position, so it leans
 * on the layout that curvesHeader sets.
 */
#include "app/balance_summary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/balance_match.h"
#include "app/balance_rows.h"
#include "content/field_settings.h"
#include "platform/bounded_file.h"
#include "platform/checked_values.h"

namespace app {

namespace {

// The bots and the player. The number after it, kPlaces + 1, stands for "out" in the medians and
// in the loops over places.
constexpr int kPlaces = kBalanceBots + 1;
// A run of the most matches the options allow writes far less than this per table.
constexpr size_t kMaxTableBytes = size_t(1) << 30;
// Has to agree with kCurveSamples, from which the curve header is built, because summarize
// computes cell positions from it.
constexpr int kSamples = int(content::field::kMatchSeconds) / kCurveStep;
const char* const kCurveNames[4] = {"first", "second", "third", "player"};
constexpr double kSafeSeconds = 2;    // the player's crowd is safe this long after the first tap
constexpr double kEarlySeconds = 10;  // a knock-out this soon after the tap ends a match unplayed

// Appends to the whole name, so "matches.csv" becomes "matches.csv.part". It stays in the same
// folder, which lets the later rename replace the file without copying between file systems.
std::filesystem::path temporaryName(const std::filesystem::path& file) {
  std::filesystem::path t = file;
  t += ".part";
  return t;
}

// A cell of a checked row: empty, or a finite number.
std::optional<double> value(const std::string& cell) { return eng::parseNumber(cell, -1e300, 1e300); }

// Takes its own copy because it sorts. An even count gives the mean of the middle two, so 1, 3, 4,
// 10 gives 3.5; an empty list gives 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The totals of a run, filled by summarize and read by json, svg and printTable. The counts in
// places add up to matches, since each counted row has one place.
struct Summary {
  long matches = 0;
  std::string mode;
  std::string skills;
  std::map<std::string, long> places;  // "1" .. "10", "out"
  double medianPlace = 0;              // a knock-out counts as place 11
  long outBeforeHalfTime = 0;
  long outBeforeFirstTap = 0;
  long outWithinSafety = 0;  // knocked out less than 2 s after the first tap
  long outWithin10s = 0;
  long misorderedFrames = 0;
  long knockOuts = 0;
  long farmerKnockOuts = 0;
  long playerByFarmer = 0;
  double medianLength = 0;
  double medianFinal = 0;
  std::array<std::vector<double>, 4> curves;  // median per sample
};

Summary summarize(const RunRows& rows) {
  Summary s;
  const std::vector<std::string> names = cells(matchesHeader());
  // The name has to be one that matchesHeader writes: for an unknown name this gives names.size(),
  // an index past the last cell.
  auto column = [&](const char* name) {
    return size_t(std::find(names.begin(), names.end(), name) - names.begin());
  };
  std::vector<double> lengths, finals, places;
  std::set<std::string> modes, skills;
  for (const std::string& row : rows.matches) {
    const std::vector<std::string> c = cells(row);
    // A row of another width is left out before it is counted, so it doesn't weigh on the rates
    // either.
    if (c.size() != names.size()) continue;
    ++s.matches;
    modes.insert(c[column("player")]);
    skills.insert(c[column("skills")]);
    const std::string place = c[column("player_place")];
    ++s.places[place];
    // Being knocked out ranks below the last place, which keeps the median defined: with ten
    // places, the results 2, 4, out, out give (4 + 11) / 2 = 7.5.
    places.push_back(place == "out" ? kPlaces + 1 : value(place).value_or(kPlaces + 1));
    const auto tap = value(c[column("first_tap_s")]);
    const auto out = value(c[column("knocked_out_s")]);
    // A player who was knocked out without having tapped at all counts here too.
    if (out && (!tap || *out < *tap)) ++s.outBeforeFirstTap;
    // Both counters are measured from the tap, and the shorter span lies inside the longer. With a
    // tap at 3.0 s, a knock-out at 4.5 s adds to both, one at 8.0 s to the second, and one at 13.0
    // s to neither, as the limits are exclusive.
    if (out && tap && *out >= *tap) {
      s.outWithinSafety += *out - *tap < kSafeSeconds;
      s.outWithin10s += *out - *tap < kEarlySeconds;
    }
    s.misorderedFrames += long(value(c[column("board_misordered_frames")]).value_or(0));
    // Half time is taken as half the match clock after the first tap, so a long wait doesn't shift
    // it. Without a tap the half is counted from zero.
    if (out && *out < tap.value_or(0) + content::field::kMatchSeconds / 2) ++s.outBeforeHalfTime;
    s.playerByFarmer += c[column("knocked_out_by")] == "farmer";
    s.knockOuts += long(value(c[column("knockouts")]).value_or(0));
    s.farmerKnockOuts += long(value(c[column("farmer_knockouts")]).value_or(0));
    lengths.push_back(value(c[column("match_length_s")]).value_or(0));
    finals.push_back(value(c[column("player_final")]).value_or(0));
  }
  // One distinct value names the whole run. Several give "mixed", as can happen with joined runs,
  // and so does a run without rows.
  s.mode = modes.size() == 1 ? *modes.begin() : "mixed";
  s.skills = skills.size() == 1 ? *skills.begin() : "mixed";
  s.medianPlace = median(places);
  s.medianLength = median(lengths);
  s.medianFinal = median(finals);
  std::array<std::vector<std::vector<double>>, 4> samples;
  // Indexed by curve and then by sample; sized in advance so that a sample without values still
  // has its own list.
  for (auto& who : samples) who.resize(size_t(kSamples));
  for (const std::string& row : rows.curves) {
    const std::vector<std::string> c = cells(row);
    // Cell 0 is the seed, then come four cells per sample in the order of kCurveNames: the player
    // at t = 2 is cell 1 + 2 * 4 + 3 = 12. Empty cells are skipped, so a median covers just the
    // matches that have a crowd at that sample.
    for (int t = 0; t < kSamples; ++t)
      for (int k = 0; k < 4; ++k)
        if (const size_t at = 1 + size_t(t * 4 + k); at < c.size())
          if (const auto v = value(c[at])) samples[size_t(k)][size_t(t)].push_back(*v);
  }
  // Each curve ends up with kSamples points, with 0 where no match had a value.
  for (int k = 0; k < 4; ++k)
    for (const auto& at : samples[size_t(k)]) s.curves[size_t(k)].push_back(median(at));
  return s;
}

// A run without matches or knock-outs gives 0 here, which keeps NaN out of the JSON.
double share(long part, long whole) { return whole > 0 ? double(part) / double(whole) : 0; }

// Looks each place up by its key instead of walking the map, whose keys are strings and sort "10"
// before "2". Knock-outs are not among these places.
long placesUpTo(const Summary& s, int last) {
  long n = 0;
  for (int p = 1; p <= last; ++p)
    if (const auto it = s.places.find(std::to_string(p)); it != s.places.end()) n += it->second;
  return n;
}

long knockedOut(const Summary& s) {
  const auto it = s.places.find("out");
  return it == s.places.end() ? 0 : it->second;
}

// Ties the loops over 1 to kPlaces + 1 to the keys of Summary::places; the last step is the
// knock-outs.
std::string placeKey(int p) { return p > kPlaces ? "out" : std::to_string(p); }

// The mode and skills go in unescaped, which holds while they are plain words, digits and slashes.
// Fractions use the stream's default six significant digits, so 2 of 3 is written as 0.666667.
std::string json(const Summary& s) {
  std::ostringstream o;
  o << "{\n  \"matches\": " << s.matches << ",\n  \"player\": \"" << s.mode << "\",\n  \"skills\": \""
    << s.skills << "\",\n  \"player_places\": {";
  // Walks the numbers and not the map, so the keys come in order of place and one that no match
  // reached is written as 0.
  for (int p = 1; p <= kPlaces + 1; ++p) {
    const auto it = s.places.find(placeKey(p));
    o << (p > 1 ? ", " : "") << "\"" << placeKey(p) << "\": " << (it == s.places.end() ? 0 : it->second);
  }
  o << "},\n  \"win_rate\": " << share(placesUpTo(s, 1), s.matches)
    << ",\n  \"top_three_rate\": " << share(placesUpTo(s, 3), s.matches)
    << ",\n  \"knocked_out_rate\": " << share(knockedOut(s), s.matches)
    << ",\n  \"median_place\": " << s.medianPlace
    << ",\n  \"knocked_out_within_2s_of_first_tap\": " << s.outWithinSafety
    << ",\n  \"knocked_out_within_10s_of_first_tap\": " << s.outWithin10s
    << ",\n  \"board_misordered_frames\": " << s.misorderedFrames
    << ",\n  \"knocked_out_before_half_time\": " << s.outBeforeHalfTime
    << ",\n  \"knocked_out_before_half_time_rate\": " << share(s.outBeforeHalfTime, s.matches)
    << ",\n  \"knocked_out_before_first_tap\": " << s.outBeforeFirstTap
    << ",\n  \"player_knocked_out_by_farmer\": " << s.playerByFarmer << ",\n  \"knockouts\": " << s.knockOuts
    << ",\n  \"farmer_share_of_knockouts\": " << share(s.farmerKnockOuts, s.knockOuts)
    << ",\n  \"median_match_length_s\": " << s.medianLength
    << ",\n  \"median_player_final\": " << s.medianFinal << ",\n  \"median_crowd\": {\n    \"seconds\": [";
  // The first sample is one step into the clock, not at zero.
  for (int t = 0; t < kSamples; ++t) o << (t ? ", " : "") << (t + 1) * kCurveStep;
  o << "]";
  for (int k = 0; k < 4; ++k) {
    o << ",\n    \"" << kCurveNames[k] << "\": [";
    for (size_t t = 0; t < s.curves[size_t(k)].size(); ++t) o << (t ? ", " : "") << s.curves[size_t(k)][t];
    o << "]";
  }
  o << "\n  }\n}\n";
  return o.str();
}

// Draws the four median curves on the left and a bar per final place on the right. The coordinates
// are whole pixels with y growing downwards, so heights are subtracted from the base line at
// kChartY + kChartH.
std::string svg(const Summary& s) {
  constexpr int kW = 960, kH = 440, kChartX = 60, kChartY = 60, kChartW = 460, kChartH = 300;
  const char* colours[4] = {"#e0a000", "#909090", "#b06030", "#2a7de1"};
  // Starting at 1 keeps py from dividing by zero when all medians are 0; the curves then lie on
  // the base line.
  double top = 1;
  for (const auto& c : s.curves)
    for (double v : c) top = std::max(top, v);
  std::ostringstream o;
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kW << "\" height=\"" << kH
    << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" "
       "fill=\"white\"/>\n"
    << "<text x=\"" << kChartX
    << "\" y=\"22\" font-size=\"15\">Median crowd at each 10 s of the clock</text>\n"
    << "<text x=\"" << kChartX << "\" y=\"40\">" << s.matches << " matches, player " << s.mode << ", skills "
    << s.skills << "</text>\n"
    << "<line x1=\"" << kChartX << "\" y1=\"" << kChartY + kChartH << "\" x2=\"" << kChartX + kChartW
    << "\" y2=\"" << kChartY + kChartH << "\" stroke=\"black\"/>\n<line x1=\"" << kChartX << "\" y1=\""
    << kChartY << "\" x2=\"" << kChartX << "\" y2=\"" << kChartY + kChartH << "\" stroke=\"black\"/>\n";
  // Multiplies before the whole-number division so that the step isn't rounded first. The last
  // sample lands on the right end of the axis, 60 + 460 = 520.
  auto px = [&](int t) { return kChartX + kChartW * (t + 1) / kSamples; };
  // Zero maps to 360, top to 60 and half of top to 210.
  auto py = [&](double v) { return kChartY + kChartH - int(double(kChartH) * v / top); };
  for (int t = 0; t < kSamples; t += 2)
    o << "<text x=\"" << px(t) - 8 << "\" y=\"" << kChartY + kChartH + 16 << "\">" << (t + 1) * kCurveStep
      << "s</text>\n";
  // Five marks at quarters of top. The height uses the exact value and the label the rounded one:
  // with top = 10, the mark for 2.5 reads 3 but is placed at 2.5, and the extra 4 pixels centre
  // the text on it.
  for (int k = 0; k <= 4; ++k)
    o << "<text x=\"" << kChartX - 8 << "\" y=\"" << py(top * k / 4) + 4 << "\" text-anchor=\"end\">"
      << int(top * k / 4 + 0.5) << "</text>\n";
  // The curve order is that of kCurveNames; the legend turns the first three into "place 1" to
  // "place 3" and spaces its entries 90 pixels apart.
  for (int k = 0; k < 4; ++k) {
    o << "<polyline fill=\"none\" stroke-width=\"2.5\" stroke=\"" << colours[k] << "\" points=\"";
    for (size_t t = 0; t < s.curves[size_t(k)].size(); ++t)
      o << px(int(t)) << "," << py(s.curves[size_t(k)][t]) << " ";
    o << "\"/>\n<text x=\"" << kChartX + 10 + 90 * k << "\" y=\"" << kH - 20 << "\" fill=\"" << colours[k]
      << "\">&#9632; " << (k < 3 ? std::string("place ") + char('1' + k) : std::string("player"))
      << "</text>\n";
  }
  constexpr int kBarsX = 610, kBarsW = 330;
  // At least 1, as the bar heights are divided by it and a run may have no matches.
  long most = 1;
  for (const auto& [place, n] : s.places) most = std::max(most, n);
  o << "<text x=\"" << kBarsX << "\" y=\"22\" font-size=\"15\">Player's place at the end</text>\n";
  // With ten places the 330 pixels give eleven slots of 30, each a bar of 26 and a gap of 4. The
  // last one, for the knock-outs, starts at 610 + 300 = 910 and has its own colour.
  for (int p = 1; p <= kPlaces + 1; ++p) {
    const auto it = s.places.find(placeKey(p));
    const long n = it == s.places.end() ? 0 : it->second;
    // The commonest place fills the full chart height of 300 and the others are scaled to it, so
    // the bars compare counts and not rates.
    const int h = int(double(kChartH) * double(n) / double(most));
    const int x = kBarsX + (p - 1) * kBarsW / (kPlaces + 1);
    o << "<rect x=\"" << x << "\" y=\"" << kChartY + kChartH - h << "\" width=\""
      << kBarsW / (kPlaces + 1) - 4 << "\" height=\"" << h << "\" fill=\""
      << (p > kPlaces ? "#c04040" : "#2a7de1") << "\"/>\n<text x=\"" << x << "\" y=\""
      << kChartY + kChartH + 16 << "\">" << placeKey(p) << "</text>\n<text x=\"" << x << "\" y=\""
      << kChartY + kChartH - h - 4 << "\" font-size=\"10\">" << n << "</text>\n";
  }
  o << "</svg>\n";
  return o.str();
}

// The texts spell out 2 s, 10 s and "out: 11", as some JSON keys do with the seconds. They have to
// be changed by hand along with kSafeSeconds, kEarlySeconds or the number of bots.
void printTable(const Summary& s) {
  std::printf("balance: %ld matches, player %s, skills %s\nplace    ", s.matches, s.mode.c_str(),
              s.skills.c_str());
  for (int p = 1; p <= kPlaces + 1; ++p) std::printf("%6s", placeKey(p).c_str());
  std::printf("\nmatches  ");
  for (int p = 1; p <= kPlaces + 1; ++p) {
    const auto it = s.places.find(placeKey(p));
    std::printf("%6ld", it == s.places.end() ? 0 : it->second);
  }
  std::printf("\nwins %.1f%%, top three %.1f%%, knocked out %.1f%%, median place %.1f (out: 11)\n",
              100 * share(placesUpTo(s, 1), s.matches), 100 * share(placesUpTo(s, 3), s.matches),
              100 * share(knockedOut(s), s.matches), s.medianPlace);
  std::printf("knocked out within 2 s of the first tap: %ld, within 10 s: %ld (%.1f%%)\n", s.outWithinSafety,
              s.outWithin10s, 100 * share(s.outWithin10s, s.matches));
  std::printf("leaderboard frames out of order: %ld\n", s.misorderedFrames);
  std::printf("knocked out before half time: %ld (%.1f%%), before the first tap: %ld\n", s.outBeforeHalfTime,
              100 * share(s.outBeforeHalfTime, s.matches), s.outBeforeFirstTap);
  std::printf("farmers' share of knock-outs: %.1f%% of %ld; player knocked out by a farmer: %ld\n",
              100 * share(s.farmerKnockOuts, s.knockOuts), s.knockOuts, s.playerByFarmer);
  std::printf("median match length %.1f s, median final crowd of the player %.1f\nmedian crowd",
              s.medianLength, s.medianFinal);
  // Six digits and the "s" make seven characters, the width of the %7.1f values below; "median
  // crowd" is as wide as the indented curve name.
  for (int t = 0; t < kSamples; ++t) std::printf("%6ds", (t + 1) * kCurveStep);
  std::printf("\n");
  for (int k = 0; k < 4; ++k) {
    std::printf("  %-10s", kCurveNames[k]);
    for (double v : s.curves[size_t(k)]) std::printf("%7.1f", v);
    std::printf("\n");
  }
}

// Written under a name of its own and checked after it is closed; renamed only once every
// file of the run is whole, so a failed run leaves no file that looks whole.
bool writeTemporary(const std::filesystem::path& file, const std::string& text) {
  {
    std::ofstream out(temporaryName(file), std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may reach the disk as late as this close, so a full disk can first show in the
    // fail() after it.
    out.close();
    if (!out.fail()) return true;
  }
  std::fprintf(stderr, "farmcrowd balance: can't write %s\n", file.string().c_str());
  return false;
}

// Ends the last row with a line end too; without it readTable would take that row for one cut
// short.
std::string csv(const std::string& header, const std::vector<std::string>& rows) {
  std::string text = header + "\n";
  for (const std::string& r : rows) text += r + "\n";
  return text;
}

bool readCsv(const std::filesystem::path& file, const std::string& header,
             std::string (*checkRow)(const std::string&), std::vector<std::string>& rows) {
  std::string error;
  const auto text = eng::readBoundedFile(file.string(), kMaxTableBytes, "table", error);
  if (!text) {
    std::fprintf(stderr, "farmcrowd balance: %s: not a balancing run's file\n", error.c_str());
    return false;
  }
  error = readTable(*text, header, checkRow, rows);
  if (error.empty()) return true;
  // "LINE: why" for a bad row, or what is wrong with the whole file.
  const bool row = std::isdigit(static_cast<unsigned char>(error[0]));
  std::fprintf(stderr, "farmcrowd balance: %s%s%s\n", file.string().c_str(), row ? ":" : " is ",
               error.c_str());
  return false;
}

}  // namespace

bool checkOut(const std::string& dir) {
  std::error_code ec;
  // The error is not looked at, because a folder that couldn't be made shows in the test write
  // below.
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path probe = temporaryName(std::filesystem::path(dir) / "matches.csv");
  // Writes an empty text under the temporary name, so results already in the folder keep their
  // content.
  const bool ok = writeTemporary(std::filesystem::path(dir) / "matches.csv", "");
  std::filesystem::remove(probe, ec);
  return ok;
}

bool writeRun(const std::string& dir, const RunRows& rows) {
  if (!checkOut(dir)) return false;
  const std::filesystem::path d(dir);
  const Summary s = summarize(rows);
  // The texts are all made before the first write, so what follows can fail on the disk alone.
  const std::pair<const char*, std::string> files[] = {{"matches.csv", csv(matchesHeader(), rows.matches)},
                                                       {"curves.csv", csv(curvesHeader(), rows.curves)},
                                                       {"summary.json", json(s)},
                                                       {"summary.svg", svg(s)}};
  bool ok = true;
  // After the first failure the && skips the remaining writes.
  for (const auto& [name, text] : files) ok = ok && writeTemporary(d / name, text);
  std::error_code ec;
  for (const auto& [name, text] : files) {
    if (ok) std::filesystem::rename(temporaryName(d / name), d / name, ec);
    if (ec && ok) {
      std::fprintf(stderr, "farmcrowd balance: can't write %s\n", (d / name).string().c_str());
      ok = false;
    }
    // Runs for each file whatever happened before: it clears the leftovers of a failed run and
    // finds nothing to remove after a rename.
    std::filesystem::remove(temporaryName(d / name), ec);
  }
  if (ok) printTable(s);
  return ok;
}

bool readRun(const std::string& dir, RunRows& rows) {
  const std::filesystem::path d(dir);
  if (!readCsv(d / "matches.csv", matchesHeader(), checkMatchesRow, rows.matches) ||
      !readCsv(d / "curves.csv", curvesHeader(), checkCurvesRow, rows.curves))
    return false;
  // Goes on to the end of the longer table, so a row without a partner is reported like a pair
  // with different seeds. The message prints i + 2 because the header is row 1.
  for (size_t i = 0; i < rows.matches.size() || i < rows.curves.size(); ++i) {
    if (i < rows.matches.size() && i < rows.curves.size() &&
        rowSeed(rows.matches[i]) == rowSeed(rows.curves[i]))
      continue;
    std::fprintf(stderr,
                 "farmcrowd balance: %s: row %zu of matches.csv and of curves.csv are not the same match\n",
                 dir.c_str(), i + 2);
    return false;
  }
  return true;
}

}  // namespace app
