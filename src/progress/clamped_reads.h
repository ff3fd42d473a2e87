#pragma once
// Reads of keys whose values feed arithmetic (crowd sizes, awards, prices) or the screen, held to
// the values the game itself can write, so a hand-edited or damaged store can't overflow them or
// stall the drawing of a name.
#include <string>

#include "platform/settings_store.h"

namespace progress {

// An upgrade from level L costs 1200 × 2^(L−1) coins and coins are 32-bit: the last upgrade
// anyone can pay for takes a skill from 21 to 22.
inline constexpr int kMaxSkillLevel = 22;
// The crowd-bonus video's extra starting pets; the other start writes 0.
inline constexpr int kMaxCrowdBonus = 20;

// Store "skill"+n held to 0 .. kMaxSkillLevel.
int skillLevel(const eng::SettingsStore& store, int n);
// Store "crowdBonus" held to 0 .. kMaxCrowdBonus.
int crowdBonus(const eng::SettingsStore& store);
// A name over a leader and on the menu fits in a few dozen characters.
inline constexpr size_t kMaxNicknameChars = 32;
// Store "Nickname" cut to its first kMaxNicknameChars characters (UTF-8, never inside one).
std::string nickname(const eng::SettingsStore& store);

}  // namespace progress
