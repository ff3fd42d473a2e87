#pragma once
// An achievement button ("b_ach1" .. "b_ach9"). Locked under its sibling "b_a"+n until the best
// crowd size reaches the threshold; then ready (lock gone, badge "i_ach" shown) until collected.
#include "platform/behaviour.h"

namespace menu {

class AchiveItem : public eng::Behaviour {
 public:
  int num = 0;     // the achievement number, from the sixth character of the name
  eng::Ref lockA;  // the lock covering the button

  void onCreate() override;
  void SetAchiveActive();  // collects it (the lock alone keeps a locked one from being pressed)
  void CheckAchi();        // collected look: parent tile green, button gone
};

}  // namespace menu
