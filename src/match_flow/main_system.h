#pragma once
// The match controller on "_MainSystem": clock, half time with the bonus-crowd offer, second
// half, the extra-time offer, extra time, the end panel with its coins, boost spawning and the
// in-match buttons. The boost pickups it spawns come from the `MatchAssets` on its object.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/behaviour.h"

namespace match_flow {

class MainSystem : public eng::Behaviour {
 public:
  eng::Ref Tip;              // notice played when a video is wanted but none is ready
  eng::Ref halfTimeGo;       // template: half-time countdown panel holding "t_timerHalf"
  eng::Ref tapToContinue;    // template: panel shown while the game waits at half time
  eng::Ref rewardCrowdGame;  // template: bonus-crowd offer with "b_crowd" and "b_nocrowd"
  eng::Ref EndLevel;      // template: end panel with "t_yourCoins", the place, "b_receivex2", "b_toMainMenu"
  eng::Ref ExtraTime;     // template: extra-time offer with "circleGI", "b_getit" and "b_nothx"
  float boostTimer = 0;   // seconds of the clock to the next boost pickup; 0 spawns one at the first tap
  int maxBoosts = 0;      // scene value: most untaken boost pickups in reach of the player; 0 no cap
  float boostReach = 0;   // scene value: how near the player's leader a boost counts as in reach
  float gameTimer = 120;  // seconds left on the clock; the scene value is the match length
  float halfTime = 0;     // half the match length, fixed at match start
  int receiveGold = 0;    // coins earned by this match
  float timer = 1;        // real-time countdown of the extra-time offer; 5.113 armed, 9999 stopped
  eng::Ref Hero;          // the player's leader
  eng::Ref t_timer;       // the clock label
  int stepGame = 0;       // 0 first half, 1 second half, 2 extra time, 3 finished
  int ht = 0;             // half-time panels: 0 none, 1 countdown shown, 2 tap-to-continue shown
  int ht2 = 0;            // bonus-crowd offer: 0 not shown, 1 shown, 2 resolved
  int tutorBool = 0;      // 1 once the first tap started the player's leader
  int firstGame = 0;      // "firstGame" as read at match start

  static constexpr float kOfferArmed = 5.113f;  // timer value: the next run-out opens the offer
  static constexpr float kOfferStopped = 9999;  // timer value: the countdown is stopped
  static constexpr float kOfferSeconds = 5;     // the circle empties over this many seconds
  static constexpr float kTapSafeSeconds = 2;   // the player's crowd is safe this long after its first tap

  void onStart() override;
  void onFrame() override;

  void GameFinished();
  void GetRewardCrowd();
  void Reward2x();
  void ShowTip();
  void TimeConvert();
  void GetFood(eng::Ref fd);
  // Runs the button table for a tapped object's name.
  void PressButton(const std::string& name);
  void BackKey();  // closes the pop-up in view as its "no" button does

 private:
  void handleTap();
  void spawnBoost();
  bool boostsAtCap(eng::Vec3 spawnAt);
  void checkDoubledRewardSignal();
  void halfTimeCountdown();
  void halfTimeBreak(bool tapped);
  void runOut();
  void grantExtraTime();
  void requestVideo(const std::string& placement, std::function<void()> success);
  void resumeSecondHalf();
  void withdrawTripledReward();
  // The button table's actions.
  void getExtraTime();
  void toMainMenu();
  void receiveDoubled();
  void takeBonusCrowd();
  void declineBonusCrowd();
  eng::Ref panelUnderCamera(eng::Ref templ, eng::Quat rotation, const std::string& name);
  eng::Ref panelUnderGui(eng::Ref templ, const std::string& name);

  std::vector<eng::Ref> boosts_;            // the pickups spawned, until taken or gone
  std::pair<int, int> shownClock_{-1, -1};  // minutes and seconds t_timer shows; -1 none yet
};

}  // namespace match_flow
