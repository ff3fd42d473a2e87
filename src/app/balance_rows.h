#pragma once
// The rows of a balancing run's two tables read back (balance merge): each row is checked cell
// by cell against what its column holds, with the shared ranges and words, before anything is
// joined.
#include <string>
#include <vector>

#include "app/balance_match.h"
#include "content/field_settings.h"

namespace app {

inline constexpr int kCurveSamples = int(content::field::kMatchSeconds) / kCurveStep;

// The cells of a row, an empty one after a trailing comma too.
std::vector<std::string> cells(const std::string& row);

std::string matchesHeader();
std::string curvesHeader();

// Empty when the row is one the run could have written; otherwise what is wrong with it.
std::string checkMatchesRow(const std::string& row);
std::string checkCurvesRow(const std::string& row);
// The rows of a table's text after its header line. Empty when every row is good; otherwise
// "LINE: what is wrong", or "not a balancing run's file" for a wrong header.
std::string readTable(const std::string& text, const std::string& header,
                      std::string (*checkRow)(const std::string&), std::vector<std::string>& rows);
// The seed in a row's first cell, once the row is checked.
unsigned long rowSeed(const std::string& row);

}  // namespace app
