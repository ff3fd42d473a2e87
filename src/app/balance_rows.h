#pragma once
// The rows of a balancing run's two tables read back (balance merge): each row is checked cell
// by cell against what its column holds, with the shared ranges and words, before anything is
// joined.
#include <optional>
#include <string>

namespace app {

// Empty when the row is one the run could have written; otherwise what is wrong with it.
std::string checkMatchesRow(const std::string& row);
std::string checkCurvesRow(const std::string& row);
// The seed in a row's first cell, once the row is checked.
unsigned long rowSeed(const std::string& row);

}  // namespace app
