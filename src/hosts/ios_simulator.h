#pragma once
// A desktop stand-in for the iOS host: it records the native calls and plays its ads as host
// screens, calling back on "UMBRIX_SDK_IOS_CALLBACK" as the host does: "StopGame" when a
// full-screen ad covers the game, "VideoPlaybackComplete" or "IntersPlaybackComplete" when
// one completes, then "ResumeGame".
#include <memory>
#include <string>
#include <vector>

#include "platform/message_name.h"
#include "sdk/ios/ios_host.h"

namespace eng {
class World;
}

namespace sdk {

class IOSSimulator : public IOSHost {
 public:
  explicit IOSSimulator(eng::World& world);

  float videoSeconds = 5;
  std::vector<std::string> calls;  // native calls in order, with their argument after a space
  std::vector<std::pair<std::string, std::string>> events;  // analytics name and JSON

  void showBanner() override;
  void hideBanner() override;
  void showInters(const std::string& placement) override;
  void showVideo(const std::string& placement) override;
  void openReview() override;
  void dotEvent(const std::string& name, const std::string& json) override;

 private:
  void callBack(eng::Message operation);
  void coverGame(bool video);

  eng::World& world_;
  std::shared_ptr<IOSSimulator*> self_;
};

}  // namespace sdk
