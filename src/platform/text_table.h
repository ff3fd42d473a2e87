#pragma once
// A table of texts: one row per text, one column per language, written tab-separated under a
// first line of column names (the language codes), so a translator can read and correct it in
// any editor or spreadsheet. The game's tables are built into the program from such files.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextTable {
  std::vector<std::string> columns;            // the first line's names
  std::vector<std::vector<std::string>> rows;  // every row has one cell per column
  // The index of a column, -1 when the table has none of that name.
  int column(std::string_view name) const;
};

// Cells are kept verbatim (spaces included); empty lines are skipped. Throws std::runtime_error
// naming the line when a row has another number of cells than the first line.
TextTable parseTextTable(std::string_view tsv);

}  // namespace eng
