#pragma once
// The joystick direction a simple, attentive player would hold: toward food and smaller crowds,
// away from bigger crowds, farmers and the fence. It reads the field as the screen shows it and
// answers with a joystick deflection (x right, y up the screen, i.e. along the field's depth).
#include <vector>

#include "platform/world.h"

namespace app {

class Autopilot {
 public:
  eng::Vec2 direction(eng::World& world);

 private:
  eng::Vec2 decide(eng::World& world, const eng::GameObject& hero);
  void findFarmers(eng::World& world);

  std::vector<eng::Ref> farmers_;
  bool farmersFound_ = false;
  int frame_ = 0;
  eng::Vec2 last_{0, 1};
};

}  // namespace app
