/*
 * Splits tab-separated text in one forward pass. parseTextTable cuts out each line and has cells
 * split it at the tabs. The first non-empty line becomes the columns and later ones must match its
 * width, so an index found by column fits every row.
 */
#include "platform/text_table.h"

#include <stdexcept>

namespace eng {

namespace {

std::vector<std::string> cells(std::string_view line) {
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    // Without another tab, tab is npos and the count exceeds what is left, so substr takes the
    // rest.
    out.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

}  // namespace

int TextTable::column(std::string_view name) const {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == name) return int(i);
  return -1;
}

TextTable parseTextTable(std::string_view tsv) {
  TextTable table;
  int lineNumber = 0;
  for (size_t start = 0; start < tsv.size();) {
    size_t end = tsv.find('\n', start);
    if (end == std::string_view::npos) end = tsv.size();
    std::string_view line = tsv.substr(start, end - start);
    start = end + 1;
    // Empty lines count too, so an error gives the line's real position.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string> row = cells(line);
    if (table.columns.empty()) {
      table.columns = std::move(row);
    } else if (row.size() != table.columns.size()) {
      throw std::runtime_error("text table line " + std::to_string(lineNumber) + ": " +
                               std::to_string(row.size()) + " cells, the first line names " +
                               std::to_string(table.columns.size()));
    } else {
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

}  // namespace eng
