#pragma once
// A farmer: dormant at home until a camera sees it, then it walks after the player's leader,
// and anything of a crowd it touches is lost. Out of view for 5 seconds it goes home to sleep,
// once no camera would see it arrive there.
#include "platform/behaviour.h"

namespace match {

class Farmer : public eng::Behaviour {
 public:
  float timer = 0;          // seconds left before going home; 9999 while seen; -1 at creation
  eng::Ref Hero;            // the object named "Hero"
  eng::Vec3 startPos{0};    // home: the position at creation
  float speedRotate = 0;    // scene value: turns at up to speedRotate x 10 degrees a second; 0 means 8
  bool notTurnAtk = false;  // scene value: no instant turn to the player and no shout when seen
  bool noActive = false;    // the out-of-view countdown has been started

  static constexpr float kDefaultSpeedRotate = 8;
  static constexpr float kSeen = 9999;
  static constexpr float kUnseenSeconds = 5;
  static constexpr float kWalkSpeed = 1.3f;

  void onCreate() override;
  void onVisible() override;
  void onInvisible() override;
  void onFrame() override;
  void onContact(const eng::Contact& contact) override;

  void LookAtXZ(eng::Vec3 point, float speed);

 private:
  bool homeInView() const;
  void faceHero();
  void burstAt(eng::Vec3 position);
  void catchPet(eng::GameObject& pet);
  void destroyLeader(eng::GameObject& leader, const eng::Contact& contact);
};

}  // namespace match
