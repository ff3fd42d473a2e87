#pragma once
// An on-screen arrow pointing from the player's leader to one bot. It gives the bot its colour,
// hides while the bot is near and goes with its holder once the bot is gone.
#include "platform/behaviour.h"

namespace match_flow {

class MainSystem;

class ArrowGUI : public eng::Behaviour {
 public:
  eng::Ref Hero;    // the player's leader
  eng::Ref Bot;     // the bot pointed at, set by the bot that made the arrow
  eng::Ref metka;   // aiming point riding on the player's leader
  eng::Ref sprite;  // the arrow's sprite
  eng::Ref mark;    // the bot's symbol on the arrow, upright; shown in the colour-safe mode only
  float timer = 0;  // hiding starts once this passes kHideAfter

  static constexpr float kHideAfter = 2.2f;
  static constexpr float kNearDistance = 6.5f;
  static constexpr float kHiddenHeight = 999;

  // On the first frame rather than at creation: the bot sets `Bot` right after copying.
  void onStart() override;
  void onFrame() override;
  // Sent by the bot that made the arrow.
  void SetBot(eng::Ref bot);

 private:
  eng::Ref holder() const;
  void place(eng::Vec3 at) const;  // the holder's local position: shown at 0, hidden high
  void point();                    // turns the arrow toward the bot
  eng::Ref match_;                 // "_MainSystem": arrows hide once the match is over
  // Its system, found once: it stays on its object for the whole match, so it is read only
  // while match_ still resolves.
  const MainSystem* system_ = nullptr;
};

}  // namespace match_flow
