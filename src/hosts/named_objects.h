#pragma once
// Scene objects the hosts find by name.
namespace sdk {

inline constexpr const char* kHostBannerObject = "HostBanner";  // a simulated banner, top or bottom

}  // namespace sdk
