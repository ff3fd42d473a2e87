#pragma once
// Parks a shared effect object at (999, 999, 999) a set time after it was put in place.
#include "platform/behaviour.h"

namespace match {

class GoAwayCoordinate999 : public eng::Behaviour {
 public:
  float t = 0;  // seconds until the object is parked

  void onCreate() override;
  void onFrame() override;
  void GoActive(float ti);
};

}  // namespace match
