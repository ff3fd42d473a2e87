#pragma once
// The web pages the game reaches. Settings of the build: change them here and nowhere else.

namespace menu {

inline constexpr const char* kPrivacyPolicyUrl = "https://farmcrowd.example.com/privacy";  // "b_policy"
inline constexpr const char* kSocialPageUrl = "https://farmcrowd.example.com/community";   // "b_inst"
inline constexpr const char* kVideoPageUrl = "https://farmcrowd.example.com/videos";       // "b_vk"
// Fetched by the connectivity probe; its first 80 characters must name schema.org/WebPage.
inline constexpr const char* kConnectivityTestUrl = "https://www.google.com/";

}  // namespace menu
