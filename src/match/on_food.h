#pragma once
// A piece of food: one award for the leader whose pet or whose own body enters it.
#include "platform/behaviour.h"

namespace match {

// Takes a pickup out of play at once, before its destruction at the end of the frame.
void leavePlay(eng::GameObject& pickup);

class OnFood : public eng::Behaviour {
 public:
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void eaten();
};

}  // namespace match
