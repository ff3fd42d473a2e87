#pragma once
// A floating text such as "+1": shown by "startText", orange and fading in its last second,
// gone after 1.3 seconds. The scene object "textCountPet" is the template and is never started.
#include <string>

#include "platform/behaviour.h"

namespace match_flow {

class textCountPet : public eng::Behaviour {
 public:
  float timer = 0;      // seconds left to live
  bool textGo = false;  // started by "startText"

  static constexpr float kLifetime = 1.3f;
  static constexpr float kRiseSpeed = 1.5f;  // units a second

  void startText(std::string text);
  void onFrame() override;
};

}  // namespace match_flow
