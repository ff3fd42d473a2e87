#pragma once
// The menu's numbers and texts: pages, prices, rewards and tints.
#include <cstdint>

#include "platform/math.h"

namespace menu {

// Page x positions; the camera always sits at (x, kCameraY, kCameraZ) in front of one.
inline constexpr float kPagePlay = 0;
inline constexpr float kPageShop = 100;
inline constexpr float kPageUpgrades = 200;
inline constexpr float kPageSkins = 300;
inline constexpr float kPageWeekly = 400;
inline constexpr float kPageAchievements = 500;
inline constexpr float kPageInfo = 600;
inline constexpr float kCameraY = 3.86f;
inline constexpr float kCameraZ = -10;

// Press handling.
inline constexpr float kPressDelay = 0.25f;     // a "Button" press waits for its animation
inline constexpr float kNoEffectDelay = -0.2f;  // a "ButtonNoEffect" press goes at once
inline constexpr float kTimerIdle = -999;       // after a dispatch
inline constexpr float kTimerAtStart = -9999;
inline constexpr float kRayLength = 100;
inline constexpr float kNoCrowdLock = 1.5f;  // "b_nocrowd" ignores presses this long
inline constexpr float kHideDistance = 999;
inline constexpr float kEffectSeconds = 2;  // copied effects are removed after playing

// Tints.
inline constexpr eng::Color kTabDimmed{1, 1, 1, 0.12f};
inline constexpr eng::Color kFull{1, 1, 1, 1};
inline constexpr eng::Color kSoundOff{1, 1, 1, 0.6f};
inline constexpr eng::Color kOfferTaken{0.8f, 0.8f, 0.8f, 1};
inline constexpr eng::Color kOfferOpen{1, 0, 0, 1};
inline constexpr eng::Color kToday{0, 1, 0, 1};
inline constexpr eng::Color kOtherDay{1, 1, 1, 0.3f};
inline constexpr eng::Color kClaimedDay{0, 0, 0, 0.3f};
inline constexpr eng::Color kCollected{0.6f, 0.9f, 0.5f, 1};
inline constexpr eng::Color kWornTint{0.6f, 0.6f, 0.6f, 1};  // the wear button of the skin worn

inline constexpr const char* kNoVideoTip = "暂无广告,请稍后!";

// Coin offers.
inline constexpr int kFreeGold = 12000;        // "b_video"
inline constexpr int kOfferBuy1 = 10000;       // "b_buy1"
inline constexpr int kOfferBuy2 = 20000;       // "b_buy2", offer 1
inline constexpr int kOfferBuy3 = 25000;       // "b_buy3", offer 2
inline constexpr int kOfferBuy4 = 30000;       // "b_buy4", offer 3
inline constexpr int kNotEnoughReward = 6000;  // the not-enough-coins panel's video
inline constexpr int kDailyGift = 7000;

// Upgrades: the next level costs kUpgradeBase × 2^(level − 1).
inline constexpr int64_t kUpgradeBase = 1200;
inline constexpr int64_t kNoPriceLabel = 999999;  // asked when a button has no "T_COST" label

// Skins.
inline constexpr float kWornPreviewScale = 1.3154f;
inline constexpr float kBrowserScale = 0.66f;
inline constexpr int kRandomSkinDraws = 59;
inline constexpr int kRandomSkinArg = 20;       // sent with "RandomSkin"; the draw ignores it
inline constexpr int kUpgradeBadgeGold = 4000;  // "i_upgrade" shows from this many coins
int skinPrice(int index);

inline constexpr int kWeekLength = 7;
// Weekly calendar: a coin day pays coins; a skin day draws a skin from skinFrom .. skinTo
// (inclusive; skinTo 0 means the last skin of the list).
struct WeekDayReward {
  int coins = 0;
  int skinFrom = 0;
  int skinTo = 0;
  int coinEffects = 1;
};
inline constexpr WeekDayReward kWeekRewards[kWeekLength] = {
    {0, 5, 8},         // day 1
    {2000},            // day 2
    {0, 1, 0},         // day 3: any skin but skin 0
    {5000},            // day 4
    {7000},            // day 5
    {0, 1, 44},        // day 6
    {70000, 0, 0, 2},  // day 7, then back to day 1
};

// Achievements 1..9: the best crowd size ("maxPet") needed and the coins paid.
struct Achievement {
  int maxPet = 1;
  int coins = 0;
};
inline constexpr Achievement kAchievements[9] = {
    {10, 300},   {25, 500},   {50, 1000},  {75, 1500},   {100, 2000},
    {150, 3000}, {200, 5000}, {250, 7000}, {300, 10000},
};
// Any other number needs 1 and pays nothing.
inline constexpr Achievement achievement(int n) {
  return n >= 1 && n <= 9 ? kAchievements[n - 1] : Achievement{};
}

}  // namespace menu
