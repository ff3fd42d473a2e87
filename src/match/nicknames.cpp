/*
 * Turns the text table on its side: each column after the first becomes one language's
 * NicknameTable, keyed by the column's heading. The parsing happens once, on the first lookup, and
 * later lookups share the result.
 */
#include "match/nicknames.h"

#include <map>
#include <stdexcept>

#include "platform/text_table.h"
#include "progress/progress_keys.h"

// The text of nicknames.tsv, built into the program.
extern const char kNicknamesTsv[];

namespace match {

namespace {

// Rows by their first cell: "player", "numbered", then the nicknames "0" to "114".
std::map<std::string, NicknameTable, std::less<>> readTables() {
  const eng::TextTable table = eng::parseTextTable(kNicknamesTsv);
  // 115 nicknames and the two leading rows make 117; any other count stops here, before rows are
  // read by position.
  if (table.rows.size() != kNicknameCount + 2 || table.rows[0][0] != "player" ||
      table.rows[1][0] != "numbered")
    throw std::runtime_error("nicknames.tsv: a player row, a numbered row and 115 nicknames expected");
  std::map<std::string, NicknameTable, std::less<>> tables;
  for (size_t c = 1; c < table.columns.size(); ++c) {
    NicknameTable& t = tables[table.columns[c]];
    t.player = table.rows[0][c];
    t.numbered = table.rows[1][c];
    // Row 2 becomes nickname 0 and row 116 nickname 114.
    for (size_t r = 2; r < table.rows.size(); ++r) t.nicknames.push_back(table.rows[r][c]);
  }
  return tables;
}

}  // namespace

const NicknameTable& nicknameTable(std::string_view languageCode) {
  static const std::map<std::string, NicknameTable, std::less<>> tables = readTables();
  auto it = tables.find(languageCode);
  // The returned reference stays valid because the map is static and never changed. A code without
  // a column gets "zh", so that column must exist, or at() throws.
  return it != tables.end() ? it->second : tables.at("zh");
}

std::string playerName(const std::string& stored, std::string_view languageCode) {
  return stored == progress::kFirstStartNickname ? nicknameTable(languageCode).player : stored;
}

}  // namespace match
