#pragma once
// The menu's coin counter, on the coin icon that flying coins head for. It shows the stored
// coins; a gain counts up as the coins of its burst land ("CoinLanded"), so the number grows
// where the player's eye follows the coins. Spending shows at once, and a gain that no coins
// bring shows after a short while.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace menu {

class CoinCounter : public eng::Behaviour {
 public:
  eng::Ref label;                             // scene: the text that shows the count
  static constexpr float kCountRate = 8;      // share of the rest counted a second while coins land
  static constexpr float kLandingGap = 0.4f;  // seconds after a landing that counting goes on
  static constexpr float kUnbrought = 2.5f;   // a gain still not shown after this shows whole

  long long shown = -1;  // the number on the label; -1 before the first frame

  void onFrame() override;
  void CoinLanded();

 private:
  float sinceLanding_ = 1e9f;
  float sinceGain_ = 0;
  double counted_ = 0;  // fraction of a coin counted so far
};

}  // namespace menu
