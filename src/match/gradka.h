#pragma once
// A garden bed: grows a random produce arrangement when it comes into view and clears it
// only after more than 10 seconds out of view, so beds regrow behind the player's back.
#include <vector>

#include "platform/behaviour.h"

namespace match {

class Gradka : public eng::Behaviour {
 public:
  std::vector<eng::Ref> food;  // scene value: produce templates; the first 3 are used
  eng::Ref grad;               // the bed's last direct child, which holds the produce
  bool cleared = true;         // no produce: grows some when next seen
  bool startTimer = false;     // the out-of-view countdown runs
  float timer = 0;             // seconds out of view

  static constexpr int kProduceKinds = 3;
  static constexpr int kTurns = 4;  // quarter turns of an arrangement
  static constexpr float kRegrowSeconds = 10;

  void onStart() override;
  void onVisible() override;
  void onInvisible() override;
  void onFrame() override;

 private:
  void grow();
  void clear();
};

}  // namespace match
