#pragma once
// Scene objects the SDK layer finds by name, declared once here for the modules above, which
// create them. The facade's own object is `ads_go::OBJECT_NAME`.
namespace Umbrix {

inline constexpr const char* kMainSystemObject = "_MainSystem";       // the match controller
inline constexpr const char* kGuiObject = "GUI";                      // the menu (or the match's panels)
inline constexpr const char* kPlayButton = "b_play";                  // the menu's way into a match
inline constexpr const char* kVideoButton = "b_video";                // the menu's free-coins video
inline constexpr const char* kRewardCrowdUpObject = "rewardCrowdUp";  // the starting-crowd offer

}  // namespace Umbrix
