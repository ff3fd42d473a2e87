#pragma once
// Scene objects the content finds by name, or names to a behaviour that finds them.
namespace content {

inline constexpr const char* kCoinIconObject = "coinIcon";        // where flying coins land
inline constexpr const char* kLeaderboardObject = "leaderboard";  // the match's live leaderboard
inline constexpr const char* kButtonCaption = "caption";          // a match button's text
inline constexpr const char* kBackingObject = "backing";          // the box behind a label
inline constexpr const char* kPlaceText = "t_place";              // the end panel's place

}  // namespace content
