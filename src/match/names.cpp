#include "match/names.h"

#include <set>
#include <string>

#include "match/controll.h"
#include "match/nicknames.h"
#include "platform/device.h"
#include "platform/game_object.h"
#include "platform/locale_language.h"
#include "platform/world.h"

namespace match {

namespace {
// One bot in five shows a generated player-style name instead of a nickname.
constexpr int kGeneratedNameOdds = 5;
constexpr int kGeneratedNumberMin = 1131;
constexpr int kGeneratedNumberEnd = 98340;  // excluded
}  // namespace

void Names::onCreate() {
  eng::World& w = world();
  Controll* leader = gameObject().get<Controll>();
  if (leader) {
    std::set<std::string> taken;
    for (const eng::Ref& r : namedBefore)
      if (const Controll* other = r ? r->get<Controll>() : nullptr) taken.insert(other->names);
    const NicknameTable& table = nicknameTable(eng::textLanguageCode(w.device().systemLanguage()));
    // The draws are the same whatever is taken, so a seeded match repeats them exactly.
    if (w.random.range(0, kGeneratedNameOdds) != 0) {
      size_t i = size_t(w.random.range(0, kNicknameCount));
      for (int tries = 1; tries < kNicknameCount && taken.count(table.nicknames[i]); ++tries)
        i = (i + 1) % kNicknameCount;
      leader->names = table.nicknames[i];
    } else {
      int n = w.random.range(kGeneratedNumberMin, kGeneratedNumberEnd);
      while (taken.count(table.numbered + std::to_string(n)))
        n = n + 1 < kGeneratedNumberEnd ? n + 1 : kGeneratedNumberMin;
      leader->names = table.numbered + std::to_string(n);
    }
  }
  gameObject().remove(this);
}

}  // namespace match
