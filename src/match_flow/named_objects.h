#pragma once
// Scene objects and tags the match's interface finds by name, declared once here for the modules
// above, which create them.
namespace match_flow {

// The interface over the field.
inline constexpr const char* kTimerText = "t_timer";
inline constexpr const char* kTutorialObject = "tutorial";
inline constexpr const char* kExtraTimeSign = "extraTime";  // the clock's "extra time" sign
inline constexpr const char* kJoystickObject = "Joystick";
inline constexpr const char* kHeroRowObject = "numHero";  // the player's leaderboard row
// A leaderboard row's children.
inline constexpr const char* kRowBackground = "bgCount";
inline constexpr const char* kRowName = "name";
inline constexpr const char* kRowCount = "count";

// The pop-ups and their parts.
inline constexpr const char* kHalfTimeObject = "halfTimerGobj";  // the half-time countdown
inline constexpr const char* kHalfTimeText = "t_timerHalf";
inline constexpr const char* kTapToContinueObject = "tapToContinue";
inline constexpr const char* kTapText = "t_tap";
inline constexpr const char* kBonusCrowdObject = "rewardCrowdGame";  // the bonus-crowd offer
inline constexpr const char* kExtraTimeObject = "ExtraTime";         // the extra-time offer
inline constexpr const char* kOfferCircle = "circleGI";              // its countdown ring
inline constexpr const char* kYourCoinsText = "t_yourCoins";         // on the end panel

// Buttons. The crowd offer's two are named alike in the menu.
inline constexpr const char* kCrowdButton = "b_crowd";
inline constexpr const char* kNoCrowdButton = "b_nocrowd";
inline constexpr const char* kExtraTimeButton = "b_getit";
inline constexpr const char* kNoExtraTimeButton = "b_nothx";
inline constexpr const char* kTripleCoinsButton = "b_receivex2";
inline constexpr const char* kToMenuButton = "b_toMainMenu";

// Tags.
inline constexpr const char* kButtonTag = "Button";            // pressable, with the press animation
inline constexpr const char* kItemRespawnTag = "ItemRespawn";  // where food and boosts appear

}  // namespace match_flow
