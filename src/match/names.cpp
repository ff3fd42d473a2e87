#include "match/names.h"

#include <string>

#include "match/controll.h"
#include "match/nicknames.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace match {

namespace {
// One bot in five shows a generated player-style name instead of a nickname.
constexpr int kGeneratedNameOdds = 5;
constexpr int kGeneratedNumberMin = 1131;
constexpr int kGeneratedNumberEnd = 98340;  // excluded
}  // namespace

void Names::onCreate() {
  eng::Random& random = world().random;
  if (Controll* leader = gameObject().get<Controll>()) {
    if (random.range(0, kGeneratedNameOdds) != 0)
      leader->names = std::string(kNicknames[size_t(random.range(0, kNicknameCount))]);
    else
      leader->names = "玩家" + std::to_string(random.range(kGeneratedNumberMin, kGeneratedNumberEnd));
  }
  gameObject().remove(this);
}

}  // namespace match
