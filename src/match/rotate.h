#pragma once
// Spins its object at a constant rate about its own axes.
#include "platform/behaviour.h"

namespace match {

class Rotate : public eng::Behaviour {
 public:
  eng::Vec3 RotVector3{0};  // scene value: degrees per second about the own x, y and z axes

  void onFrame() override;
};

}  // namespace match
