#pragma once
// The native functions of the iOS host. Its answers come back as named messages on the
// object "UMBRIX_SDK_IOS_CALLBACK": "VideoPlaybackComplete", "IntersPlaybackComplete",
// "StopGame" and "ResumeGame". A host hands its functions to hosts::startGame (SdkSetup).
#include <string>

namespace sdk {

class IOSHost {
 public:
  virtual ~IOSHost() = default;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void showInters(const std::string& placement) = 0;
  virtual void showVideo(const std::string& placement) = 0;
  virtual void openReview() = 0;
  virtual void dotEvent(const std::string& name, const std::string& json) = 0;
};

}  // namespace sdk
