#pragma once
// End-of-match buttons answered through the ad facade "ADS" instead of the SDK facade. It acts
// in every frame the pointer is held on one of its buttons, without sound or press animation.
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class ButtonsAfterLevel : public eng::Behaviour {
 public:
  void onFrame() override;
  void PressButton(const std::string& name);
};

}  // namespace match_flow
