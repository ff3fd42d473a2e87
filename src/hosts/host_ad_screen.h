#pragma once
// A screen the simulated Android host draws over the game: a rewarded video with its
// countdown, an interstitial, a splash, a banner, a big native ad or the exit dialog. It is a
// persistent root object that keeps itself in front of the main camera; a tap whose camera
// ray hits its close control's collider closes it, and so does the back key on a full-screen
// one.
#include <functional>
#include <string>

#include "platform/behaviour.h"

namespace sdk {

enum class AdScreenKind {
  RewardedVideo,
  Interstitial,
  Splash,
  BannerTop,
  BannerBottom,
  BigNative,
  ExitDialog
};

bool isFullScreen(AdScreenKind kind);

class HostAdScreen : public eng::Behaviour {
 public:
  AdScreenKind kind = AdScreenKind::Interstitial;
  float secondsLeft = 0;    // countdown in real seconds; reaching 0 completes the screen
  bool counting = false;    // the screen has a countdown
  eng::Ref closeControl;    // tapped: closes, not completed
  eng::Ref confirmControl;  // tapped: closes, completed (the exit dialog's "退出")
  eng::Ref countdownLabel;
  std::function<void(bool completed)> onClose;  // runs once

  // Builds the screen's objects; seconds > 0 gives it a countdown.
  static HostAdScreen* open(eng::World& world, AdScreenKind kind, float seconds,
                            std::function<void(bool completed)> onClose);

  void onFrame() override;
  void close(bool completed);

 private:
  void followCamera();
  void countDown();
  bool closed_ = false;
};

}  // namespace sdk
