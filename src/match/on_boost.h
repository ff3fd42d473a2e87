#pragma once
// A boost pickup, taken by a pet for its leader or by a leader itself:
// "speedUp" (10 s of speed), "shield" (10 s of protection) or "crowd" (a burst of awards).
#include <string>

#include "platform/behaviour.h"

namespace match {

class Controll;

class OnBoost : public eng::Behaviour {
 public:
  std::string nameBoost;  // scene value: "speedUp", "shield" or "crowd"
  eng::Ref effect;        // scene value: template of the burst left where the pickup is taken
  bool taken = false;     // taken: out of the field, waiting for its sound to end

  static constexpr float kBoostSeconds = 10;
  static constexpr int kCrowdAwardsThroughPet = 50;
  static constexpr int kCrowdAwardsThroughLeader = 25;
  static constexpr float kSoundSeconds = 2;  // the pickup lives on out of sight while its sound plays

  void onTriggerEnter(eng::Collider& other) override;

 private:
  void takenThroughPet(Controll& leader);
  void takenByLeader(Controll& leader);
  void end(const Controll& leader);
};

}  // namespace match
