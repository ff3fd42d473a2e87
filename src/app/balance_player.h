#pragma once
// The player of a balancing run, acting only through taps and the joystick as a person would:
// the first tap after a wait, the half-time tap and "b_nocrowd", "b_nothx" at the extra-time
// offer. Idle, it never steers; on autopilot it seeks food and smaller crowds and keeps away
// from bigger ones, from farmers and from the fence.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "platform/world.h"

namespace app {

enum class PlayerMode { Idle, Autopilot };
using Skills = std::array<int, 4>;  // the player's "skill1" .. "skill4"

class BalancePlayer {
 public:
  BalancePlayer(PlayerMode mode, float waitSeconds) : mode_(mode), wait_(waitSeconds) {}

  // Sets the world's input for the coming frame.
  void beforeFrame(eng::World& world);
  // Game seconds at the first tap, once it was made.
  std::optional<float> firstTap() const { return firstTap_; }

 private:
  void tapAt(eng::World& world, eng::Vec2 pixel);
  void tapButton(eng::World& world, const std::string& name);
  void steer(eng::World& world);

  PlayerMode mode_;
  float wait_;
  std::optional<float> firstTap_;
  bool releaseNext_ = false;
  int panelFrames_ = 0;  // frames a wanted button has been on screen
  Autopilot autopilot_;
};

}  // namespace app
