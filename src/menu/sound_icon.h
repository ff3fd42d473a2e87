#pragma once
// The sound button's picture says whether sound plays: a speaker with waves while it does, a
// speaker without waves while it is off.
#include "platform/behaviour.h"
#include "platform/drawables.h"

namespace menu {

class SoundIcon : public eng::Behaviour {
 public:
  eng::SpriteRef on, off;

  void onStart() override { onFrame(); }
  void onFrame() override;
};

}  // namespace menu
