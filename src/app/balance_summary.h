#pragma once
// What a balancing run's rows add up to: the player's places, knock-outs before half time and
// before the first tap, farmers' share of the knock-outs and the median crowds of places 1, 2, 3
// and the player at every ten seconds of the clock. Written as summary.json, drawn as
// summary.svg and printed as a table.
#include <string>
#include <vector>

namespace app {

struct RunRows {
  std::vector<std::string> matches;  // matches.csv rows without the header, by seed
  std::vector<std::string> curves;   // curves.csv rows, in the same order
};

// Makes the folder and checks that a file can be written in it; false after printing why.
bool checkOut(const std::string& dir);
// Writes matches.csv, curves.csv, summary.json and summary.svg into dir and prints the table:
// all four whole or none of them. False after printing why (a folder that can't be written, a
// full disk).
bool writeRun(const std::string& dir, const RunRows& rows);
// Reads the two CSV files a run wrote, every row checked; false after printing the file and line
// of the first bad one.
bool readRun(const std::string& dir, RunRows& rows);

}  // namespace app
