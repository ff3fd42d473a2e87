#pragma once
// The named messages the SDK layer sends or handles, declared once here for every module above.
#include "platform/message_name.h"

namespace Umbrix {

// Handled by the ad facade `ads_go` on "ADS".
inline constexpr eng::Message kShowInterstitial{"ShowInterstitial"};
inline constexpr eng::Message kShowRewarded{"ShowRewarded"};
inline constexpr eng::Message kShowBanner{"ShowBanner"};
inline constexpr eng::Message kHideBanner{"HideBanner"};
inline constexpr eng::Message kRequestBanner{"RequestBanner"};
inline constexpr eng::Message kRequestInterstitial{"RequestInterstitial"};
inline constexpr eng::Message kRequestRewardBasedVideo{"RequestRewardBasedVideo"};

// Sent by the ad facade's rewards: to "_MainSystem" in a match, to "GUI" in the menu.
inline constexpr eng::Message kGetRewardCrowd{"GetRewardCrowd"};
inline constexpr eng::Message kSetGold{"SetGold"};
inline constexpr eng::Message kGoldEffect{"GoldEffect"};

// The hosts' calls into the game: the Android bridge's messages and the iOS callbacks.
inline constexpr eng::Message kRecieveMessageFromAndroid{"recieveMessageFromAndroid"};
inline constexpr eng::Message kVideoPlaybackComplete{"VideoPlaybackComplete"};
inline constexpr eng::Message kIntersPlaybackComplete{"IntersPlaybackComplete"};
inline constexpr eng::Message kStopGame{"StopGame"};
inline constexpr eng::Message kResumeGame{"ResumeGame"};

}  // namespace Umbrix
