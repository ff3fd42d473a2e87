#pragma once
// The bots' nickname tables, one per language of the game's texts, and the player's name in each
// language. The names live in the text table nicknames.tsv beside this file (one column per
// language), built into the program.
#include <string>
#include <string_view>
#include <vector>

namespace match {

inline constexpr int kNicknameCount = 115;

struct NicknameTable {
  std::string player;                  // the player's name while the stored one is the first start's
  std::string numbered;                // a generated player-style name: this, then a number
  std::vector<std::string> nicknames;  // kNicknameCount screen names, verbatim (two end with a space)
};

// The table of a language by its code ("zh", "en", ...); Chinese for a code it has no column for.
const NicknameTable& nicknameTable(std::string_view languageCode);

// The name shown for the stored nickname: the language's own name for the player while the
// stored one is the first start's ("君"), the stored one otherwise.
std::string playerName(const std::string& stored, std::string_view languageCode);

}  // namespace match
