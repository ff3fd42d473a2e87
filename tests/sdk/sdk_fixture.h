#pragma once
// A world with the desktop host installed and its debug log captured. The SDK layer's state
// (switch, bridge, phone hosts) is the world's own, so each test starts from a fresh one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hosts/desktop_host.h"
#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/sdk_state.h"
#include "sdk/umbrix_sdk.h"

namespace sdktest {

inline constexpr float kFrame = 1.0f / 60;

class SdkWorld : public ::testing::Test {
 protected:
  SdkWorld() {
    world.logSink = [this](const std::string& line) { log.push_back(line); };
  }
  ~SdkWorld() override { host.reset(); }

  // Installs the desktop host; host answers come after `delay` real seconds.
  void install(bool sdkOff = false, float delay = 0.1f) {
    host = sdk::installDesktopHost(world, sdkOff);
    host->android.settings.answerDelay = delay;
    world.frame(0);
  }

  sdk::AndroidSimulator& android() { return host->android; }
  Umbrix::UmbrixSdk& facade() { return Umbrix::UmbrixSdk::Instance(world); }
  PellReceive& bridge() { return PellReceive::GetInstance(world); }
  sdk::SdkSetup& setup() { return sdk::SdkState::of(world).setup; }

  void run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) world.frame(kFrame);
  }

  // One frame with the key going down in it.
  void pressKey(eng::Key key) {
    world.input.pressKey(key);
    world.frame(kFrame);
    world.input.releaseKey(key);
  }

  std::vector<sdk::HostRequest> requests(int code) const {
    std::vector<sdk::HostRequest> out;
    for (const auto& r : host->android.requests)
      if (r.code == code) out.push_back(r);
    return out;
  }

  size_t logged(const std::string& line) const { return size_t(std::count(log.begin(), log.end(), line)); }

  eng::World world;
  std::vector<std::string> log;
  std::unique_ptr<sdk::DesktopHost> host;
};

}  // namespace sdktest
