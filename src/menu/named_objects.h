#pragma once
// Scene objects and tags the menu finds by name, declared once here for the scene builder above.
// The button names are also the keys of the menu's button table.
#include <string>

namespace menu {

// The bars and the play page.
inline constexpr const char* kTabBar = "downPanel";
inline constexpr const char* kPlayTab = "b_playmode";
inline constexpr const char* kShopTab = "b_shopmode";
inline constexpr const char* kUpgradesTab = "b_upgrademode";
inline constexpr const char* kSkinsTab = "b_skinmode";
inline constexpr const char* kCoinsText = "t_coins";
inline constexpr const char* kPlayerNameText = "PlayerName";
inline constexpr const char* kBestScoreText = "t_score";
inline constexpr const char* kSoundButton = "b_sound";
inline constexpr const char* kColorSafeButton = "b_colorSafe";
inline constexpr const char* kInfoButton = "b_info";
inline constexpr const char* kShopButton = "b_shopmode1";  // the play page's way to the shop
inline constexpr const char* kDailyButton = "b_daily";
inline constexpr const char* kAchievementsButton = "b_achiv";
inline constexpr const char* kAchievementBadge = "i_ach";  // over it while an award waits
inline constexpr const char* kSkinsButton = "b_skinchose";
inline constexpr const char* kWornSkinPlace = "startSkin";  // the worn skin's preview
inline constexpr const char* kSkinsBadge = "i_skinmode";    // over the skins tab
inline constexpr const char* kUpgradesBadge = "i_upgrade";  // over the upgrades tab

// The shop.
inline constexpr const char* kCoinsVideoButton = "b_buy1";
inline constexpr const char* kOffer1Button = "b_buy2";  // the limited offers
inline constexpr const char* kOffer2Button = "b_buy3";
inline constexpr const char* kOffer3Button = "b_buy4";
inline constexpr const char* kRandomSkinButton = "b_buyskin";

// The upgrades.
inline constexpr const char* kSpeedButton = "b_speed";
inline constexpr const char* kPetsButton = "b_pets";
inline constexpr const char* kChance2PetsButton = "b_chance2pets";
inline constexpr const char* kBonusPetsButton = "b_bonusPets";
inline constexpr const char* kPriceText = "T_COST";  // under an upgrade button
// The level of skill 1..4.
inline std::string skillLevelText(int skill) { return "t_lvl" + std::to_string(skill); }

// The skins page.
inline constexpr const char* kSkinNumberText = "t_numSkin";
inline constexpr const char* kSkinPlace = "skinPlace";  // the skin on show
inline constexpr const char* kSkinGoldBackground = "skinGoldBg";
inline constexpr const char* kBuyPlane = "buyPlane";
inline constexpr const char* kBuyHereObject = "battonBuyHere";
inline constexpr const char* kSkinPriceText = "t_costPet";
inline constexpr const char* kPreviousSkinButton = "b_left";
inline constexpr const char* kNextSkinButton = "b_right";
inline constexpr const char* kSelectButton = "b_select";
inline constexpr const char* kWornText = "t_worn";  // on kSelectButton in place of its caption
inline constexpr const char* kBuySkinButton = "b_buy";

// The calendar and the achievements, days and awards 1 up.
inline std::string weekDayButton(int day) { return "b_day" + std::to_string(day); }
inline std::string achievementButton(int n) { return "b_ach" + std::to_string(n); }
inline std::string achievementLock(int n) { return "b_a" + std::to_string(n); }

// The about page and the pop-ups.
inline constexpr const char* kPolicyButton = "b_policy";
inline constexpr const char* kSocialButton = "b_inst";
inline constexpr const char* kVideosButton = "b_vk";
inline constexpr const char* kRateGameObject = "8.RateGame";  // the rating prompt
inline constexpr const char* kRateButton = "b_rate";
inline constexpr const char* kNoRateButton = "b_norate";
inline constexpr const char* kTipBackground = "TipBg";  // the tip panel's child
inline constexpr const char* kTipText = "TipText";      // and its text

// A button's caption.
inline constexpr const char* kButtonLabel = "label";

// Pressable at once, without the press animation.
inline constexpr const char* kButtonNoEffectTag = "ButtonNoEffect";

}  // namespace menu
