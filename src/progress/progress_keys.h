#pragma once
// Every key of the saved settings store, with the values a fresh installation starts from.
#include <string>

namespace progress {

// Progress keys (ints unless noted).
inline constexpr const char* kFirstStart = "firstStart";  // 1 once the first menu start set-up ran
inline constexpr const char* kGold = "gold";              // coins owned
inline constexpr const char* kCrowdBonus = "crowdBonus";  // extra starting pets for the next match (20 or 0)
inline constexpr const char* kWeeklyStart = "weeklyStart";  // 1 once a match was started from the menu
inline constexpr const char* kNewDay =
    "newDay";  // day of month the last weekly reward was claimed; 999 never
inline constexpr const char* kWeekDay = "weekDay";      // next weekly reward to claim, 1..7
inline constexpr const char* kGiftDay = "giftDay";      // day of month the daily gift was taken; 999 never
inline constexpr const char* kNickname = "Nickname";    // string: the player's name
inline constexpr const char* kCurSkin = "curSkin";      // skin index worn
inline constexpr const char* kShowSkin = "showSkin";    // skin index on display in the browser
inline constexpr const char* kSkinBuyed = "skinBuyed";  // skins bought with coins
inline constexpr const char* kMaxPet = "maxPet";        // best final crowd size
inline constexpr const char* kFirstGame = "firstGame";  // matches started, counted up to 4
// 1: rivals carry symbols and colours that stay apart for colour-blind players; absent reads 0, off
inline constexpr const char* kColorSafe = "colorSafe";
// Written and never read.
inline constexpr const char* kInstBtn = "instBtn";
inline constexpr const char* kNumLvlPlayer = "numLvlPlayer";
inline constexpr const char* kRateUs = "rateus";
inline constexpr const char* kRateTik = "ratetik";

// Keys built from a prefix and a number in plain decimal: key("skin", 12) is "skin12".
std::string key(const char* prefix, int n);
inline std::string skillKey(int n) {
  return key("skill", n);
}  // 1..4: speed, starting crowd, doubling, knock-out
inline std::string shopKey(int n) {
  return key("Shop", n);
}  // 1..3: limited coin offer taken since the last new day
inline std::string skinKey(int n) { return key("skin", n); }  // 1 = skin n owned
inline std::string achiKey(int n) { return key("achi", n); }  // 1 = achievement n collected

// Values written at the first start of the menu.
inline constexpr int kFirstStartGold = 3950;
inline constexpr int kNeverDay = 999;
inline constexpr const char* kFirstStartNickname = "君";

}  // namespace progress
