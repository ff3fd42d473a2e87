#pragma once
// Kept for scenes that carry it; it has a timer field and no behaviour.
#include "platform/behaviour.h"

namespace menu {

class wwwBlock : public eng::Behaviour {
 public:
  float timer = 0;
};

}  // namespace menu
