// The far-bot crowd drift of Controll: a far bot's crowd is only a number that tracks the
// player's crowd; its pets come back to match it when the bot is near again.
#include <algorithm>
#include <string>

#include "match/controll.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace match {

namespace {
constexpr int kShrinkAbove = 45;   // a far bot this large shrinks ...
constexpr int kShrinkMargin = 11;  // ... while it is more than this ahead of the player
constexpr int kMaxShrink = 3;
constexpr int kMaxMinimumGain = 3;
}  // namespace

void Controll::BotCountSetting() {
  eng::Random& random = world().random;
  const Controll* player = this->player();
  if (!player) return;
  const int h = player->countPet;
  const int a = random.range(-2, countRank + 1);  // 0 once in countRank + 3
  if (countPet > kShrinkAbove && countPet > h + kShrinkMargin) {
    countPet -= random.range(1, kMaxShrink + 1);
  } else if (a == 0) {
    const int lo = std::min(kMaxMinimumGain, (h / 20 + 1) / 4);
    const int hi = h / 10 + 3;
    countPet += random.range(lo, hi);
  }
  if (eng::GameObject* label = text.get())
    if (auto* t = label->get<eng::TextLabel>()) t->text = std::to_string(countPet);
}

}  // namespace match
