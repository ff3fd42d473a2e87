#pragma once
// A scenery spot: drops a piece on itself whenever the spot has stayed empty for a whole check
// interval (no collider staying in its trigger volume).
#include <vector>

#include "platform/behaviour.h"

namespace match {

class GenerateEvnironment : public eng::Behaviour {
 public:
  std::vector<eng::Ref> Objects;  // scene value: templates; 0 the common one, the rest rarer
  float timer = 0;                // seconds since the last check
  bool doit = false;              // armed: the spot has stayed empty since the last check
  bool miniEnv = false;           // scene value: entry 0 comes one time in 5 instead of 1 in 2
  float timerGenerate = 0;        // scene value: check interval in seconds; 0 means 0.7

  static constexpr float kDefaultInterval = 0.7f;
  static constexpr float kDropHeight = 2;

  void onStart() override;
  void onFrame() override;
  void onTriggerStay(eng::Collider& other) override;

  void Generate();

 private:
  size_t pickEntry();
  bool removedAtOnce(const eng::GameObject& templ) const;

  eng::Ref hero_;        // the player's leader: the spot waits for its first tap
  bool tapped_ = false;  // the first tap has come
};

}  // namespace match
