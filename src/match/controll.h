#pragma once
// The leader of a crowd: the player's "Hero" or a bot. Owns the crowd size and the pet pool,
// steers, advances, runs the speed-boost and shield timers and settles encounters.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/mesh.h"

namespace match {

// The player's leader `hero` exists and still waits for its first tap.
bool waitsForFirstTap(const eng::Ref& hero);

class Controll : public eng::Behaviour {
 public:
  eng::Ref minionPrabaf;             // scene: generic pet template the leader's own pet template is made from
  int maxMinions = 2;                // scene: the pool holds maxMinions - 1 pets (at least 2)
  std::string names;                 // display name: "Nickname" for the player, a nickname for bots
  bool bot = false;                  // scene: true on bot leaders
  int score = 0;                     // award points toward the next pet (at most 100 after an award)
  int scoreAll = 0;                  // all award points of the match
  eng::Ref JoystickBase;             // scene (player): the on-screen joystick's base object
  eng::Ref Stick;                    // scene (player): the joystick's movable stick object
  float speed = 1;                   // units per second: scene value plus the skill bonus
  float speedBonus = 1;              // 1, or 1.5 while the speed boost runs
  float iSpeed = 0;                  // seconds of speed boost left; boosted while >= 0
  float iShield = 0;                 // seconds of shield left; shielded while >= 0; -999 once run out
  int wohooCount = 0;                // cheer counter of the player's leader
  float voiceTimer = 0;              // bot: seconds until the next taunt may play
  eng::Ref MainSystem;               // the object "_MainSystem"
  int countPet = 0;                  // crowd size, never negative
  float timer2 = 0;                  // bot decision timer
  int gradkaCount = 0;               // bot: decision ticks since the last garden-bed target
  eng::Vec3 target{0};               // bot steering point
  eng::Ref Hero;                     // the object "Hero" (the player's leader)
  bool CreateMinionUpd = false;      // an activation run is in progress
  int countPetTemp = 0;              // activations done in the current run
  eng::Ref countPetsBox;             // scene: counter box with children "boostIco" and "shieldEffect"
  eng::Ref score_box;                // scene: a second sprite tinted with the leader's colour
  eng::Ref text;                     // scene: label showing countPet
  eng::Ref textName;                 // scene: label showing names
  eng::Ref boostIco;                 // the counter box's child "boostIco"
  eng::Ref shieldEffect;             // the counter box's child "shieldEffect"
  eng::Ref minionLoad;               // the leader's own pet template
  eng::Ref newPetEffect;             // the shared effect "newPetEffect"
  eng::Ref killEffect;               // the shared effect "killEffect"
  int countRank = 0;                 // bot: the digit that begins the bot's object name
  int chanceDouble = 0;              // chance out of 101 that a gained pet brings a second one
  eng::Color colorPlayer{1};         // leaderboard colour
  bool StartedGame = false;          // the leader advances only while set
  eng::Ref skinnn;                   // the skin copy this leader wears
  std::vector<eng::Ref> allMinions;  // the pet pool
  int numMinion = 0;                 // pool cursor
  bool clonned = false;              // scene: skip both set-up steps
  float fieldLimit = 0;              // scene: the leader and its pets keep |x|, |z| within this; 0 unbounded
  float tapSafety = 0;               // the player's: seconds left of the safety its first tap gives

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onAfterFrame() override;
  void onContact(const eng::Contact& contact) override;
  void onFixedStep() override;

  void Movement();
  void LookAtXZ(eng::Vec3 point, float turnSpeed);
  void SetColorPets(eng::Color col);

  // The crowd (pool, awards, losses).
  void CreateStartedMinion();
  void CreateMinionMassive(int i);
  void CreateMinion();
  void StartCreateMinion();
  void SetScore(int ss);
  void MinusPet();
  void GetFood(eng::Ref fd);
  // Far bots: the crowd size drifts after the player's instead of being played out.
  void BotCountSetting();
  // Takes part in encounters: tagged "MainMinion", once the player's first tap has started the
  // field. Only two such leaders settle an encounter, so each side can win it.
  bool inEncounters() const;
  // The player's leader before the first tap: nothing on the field may take from it yet.
  bool waitingForFirstTap() const { return !bot && !StartedGame; }
  // The first tap: the player's leader walks, and for a moment its crowd is shielded, spared by
  // farmers and kept off by bots, so a crowd already touching it can't knock it out at once.
  void StartPlaying(float safeSeconds);
  // Nothing may take from this crowd: the player's, before its first tap or just after it.
  bool crowdSafe() const { return waitingForFirstTap() || tapSafety > 0; }
  // The player's leader still waits for its first tap: the field walks, but nothing on it
  // takes, grows, knocks out or spawns.
  bool fieldWaiting() const {
    const Controll* p = player();
    return p && p->waitingForFirstTap();
  }
  // The leader on Hero while it is in the world: bots ask it every frame, so it is looked up
  // only when Hero names another object.
  const Controll* player() const;

 private:
  int digitOfName() const;
  void takeSpawnPoint();
  void wearSkin();
  void readSkills();
  void setUpBoxChildren();
  void runTimers();
  void showBoost(float factor);
  eng::SpriteRef boostSprite() const;
  void steer();
  void refreshCount();
  eng::Ref poolContainer();
  void placeNewPetEffect(eng::GameObject& pet);
  void cheer();
  void gainPet();
  void showKillEffect(eng::Vec3 at);
  bool takePet(eng::GameObject& other);
  bool knockOut(eng::GameObject& other, const eng::Contact& contact);
  void showLabel(eng::Vec3 at, const std::string& text);
  void rememberTouch(eng::GameObject& other);
  bool stillTouching(eng::GameObject& other) const;
  void keepInField();

  mutable eng::Ref playerObject_;  // the Hero player_ was found on
  mutable const Controll* player_ = nullptr;
  std::vector<eng::Ref> touchingLeaders_;  // leaders in contact, re-checked every physics step
  int shownCount_ = -1;                    // the count the label shows
};

}  // namespace match
