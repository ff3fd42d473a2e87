#pragma once
// Near/far treatment of a bot leader by its distance to the player's leader: far bots hide
// their pets and leave tag-based play; near bots take part and get their pets back.
#include "platform/behaviour.h"

namespace match {

class Bot : public eng::Behaviour {
 public:
  float timer = 0;     // start delay of the near/far checks; checks run once it exceeds 2.3
  eng::Ref Hero;       // the object named "Hero"
  eng::Ref Arrow;      // scene value: template of the bot's on-screen arrow
  bool activ = false;  // near: tagged "MainMinion" and showing its pets
  eng::Ref mmMain;     // the pet container, remembered when the pets were last hidden

  static constexpr float kStartDelay = 2.3f;
  static constexpr float kFarDistance = 26;   // beyond: far
  static constexpr float kNearDistance = 24;  // within: near again; in between nothing changes

  void onStart() override;
  void onFrame() override;

 private:
  void createArrow();
  void goFar();
  void goNear();
};

}  // namespace match
