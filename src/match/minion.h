#pragma once
// One pet of a leader's pool: follows its leader, mirrors its boost and shield, earns the tag
// "Minion" after one second of active life and vanishes once its leader is gone.
#include "platform/behaviour.h"

namespace match {

class Minion : public eng::Behaviour {
 public:
  eng::Ref Hero;          // the pet's own leader
  eng::Ref body;          // scene: child with a mesh (two material slots) and an animation
  eng::Ref backpack;      // scene: child with a mesh (one material) and an animation
  eng::Ref shieldEffect;  // scene: child shown while the leader's shield runs
  eng::Ref deathEffect;   // template of the effect left where the pet is taken
  eng::Ref respEffect;    // template of the effect shown when the pet returns
  float speed = 0;        // the leader's speed, copied in SetHero
  float timer = 0;        // age while below 1; after the leader is gone, the countdown to vanishing
  float timerS = 0;       // countdown to the next boost/shield sync
  bool tagged = false;    // the pet has received the tag "Minion"
  float bonusSpeed = 1;   // 1, or 1.75 while the leader's speed boost runs
  float fieldLimit = 0;   // the leader's: the pet keeps |x|, |z| within it; 0 unbounded

  void onFrame() override;

  void SetHero(eng::Ref h);
  void MinionReturn();
  void minusPet();
  bool CheckKill() const;
  void DestroyMinion();
  void EatFood();

 private:
  void follow(eng::GameObject& leader);
  void syncWithLeader(eng::GameObject& leader);
  void growUp();
  void vanishWithoutLeader();
};

}  // namespace match
