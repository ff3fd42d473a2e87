#pragma once
// The skins page's wear button while the skin on show is the one worn: it says "worn" (its
// child "t_worn" in place of its caption "label"), greys and takes no press.
#include "platform/behaviour.h"

namespace menu {

class WornSkinButton : public eng::Behaviour {
 public:
  void onFrame() override;
};

}  // namespace menu
