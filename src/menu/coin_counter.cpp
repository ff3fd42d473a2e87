/*
 * Moves the shown number towards the stored coins in every frame, at a pace set by landing coins.
 */
#include "menu/coin_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match_flow/messages.h"
#include "menu/menu_util.h"
#include "platform/message.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

ENG_MESSAGE(CoinCounter, CoinLanded, match_flow::kCoinLanded);

void CoinCounter::CoinLanded() { sinceLanding_ = 0; }

void CoinCounter::onFrame() {
  const float dt = world().time.unscaledDeltaTime;
  const long long gold = world().settings().getInt(progress::kGold);
  sinceLanding_ += dt;
  if (shown < 0 || gold < shown) {
    shown = gold;
  } else if (gold > shown) {
    sinceGain_ += dt;
    if (sinceLanding_ < kLandingGap) {
      counted_ += double(gold - shown) * std::min(1.0f, kCountRate * dt);
      // With 100 coins to go and 1/60 s a frame, counted_ is 13.3: 13 are shown and 0.3 is carried
      // over. Near the end the minimum of 1 keeps the count from stalling.
      const long long step = std::max(1LL, (long long)std::floor(counted_));
      counted_ = std::max(0.0, counted_ - double(step));
      shown = std::min(gold, shown + step);
    }
    if (sinceGain_ > kUnbrought) shown = gold;
  }
  if (shown == gold) sinceGain_ = 0;
  setText(label.get(), std::to_string(shown));
}

}  // namespace menu
