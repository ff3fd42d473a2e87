// Fuzzes the reader of a balancing run's tables (balance merge) with texts up to 1 MB, as
// matches.csv and as curves.csv. Any text must read or be refused with a line number, never
// crash; every row it keeps must pass the row check again and carry a seed the runner can
// write, and it can't keep more than the text holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/balance_rows.h"

namespace {

void readAs(const std::string& header, std::string (*checkRow)(const std::string&), const std::string& body) {
  const std::string text = header + "\n" + body;
  std::vector<std::string> rows;
  const std::string error = app::readTable(text, header, checkRow, rows);
  size_t bytes = 0;
  for (const std::string& row : rows) {
    if (!checkRow(row).empty()) std::abort();
    bytes += row.size() + 1;
    (void)app::rowSeed(row);
  }
  if (bytes > text.size()) std::abort();
  if (!error.empty() && error.find(": ") == std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  static const std::string matches = app::matchesHeader(), curves = app::curvesHeader();
  readAs(matches, app::checkMatchesRow, body);
  readAs(curves, app::checkCurvesRow, body);
  return 0;
}
