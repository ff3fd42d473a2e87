#pragma once
// The bots' nickname table.
#include <array>
#include <string_view>

namespace match {

inline constexpr int kNicknameCount = 115;

// Screen names of 2 to 7 characters, kept verbatim (two end with a space on purpose).
extern const std::array<std::string_view, kNicknameCount> kNicknames;

}  // namespace match
