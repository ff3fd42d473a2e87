// The input script's "crowds <n>": a busy match on demand, for timing runs and for looking at a
// full field. Every bot leader is put on a ring round the player's leader with a crowd of n (the
// player's leader gets 2n, so no bot knocks it out and ends the match), and from then on each
// bot heads for its own place on that ring instead of roaming: all ten crowds stay in view,
// close enough to show their pets. n is checked when the script is loaded.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/named_objects.h"
#include "content/field_settings.h"
#include "match/bot.h"
#include "match/controll.h"
#include "match/named_objects.h"
#include "platform/behaviour.h"
#include "platform/checked_values.h"
#include "platform/input_script.h"
#include "platform/world.h"

namespace {

constexpr eng::WholeRange kCrowd{1, 1000};
constexpr float kRing = 7;  // units from the player's leader: every crowd in view of its camera

eng::GameObject* bot(eng::World& world, int i) { return world.find(match::botObject(i)).get(); }

eng::Vec3 ringPlace(const eng::GameObject& hero, int i) {
  const float a = float(i) * 6.2831853f / float(content::field::kBotCount);
  return hero.position() + eng::Vec3(std::cos(a), 0, std::sin(a)) * kRing;
}

// A bot not yet near shows its pets when it comes near (match/bot.h); one already near, and the
// player's leader, bring theirs back now, one a frame.
void setCrowd(eng::GameObject& leader, int crowd) {
  auto* c = leader.get<match::Controll>();
  if (!c) return;
  c->countPet = std::min(crowd, int(c->allMinions.size()));
  const auto* b = leader.get<match::Bot>();
  if (!b || b->activ) c->StartCreateMinion();
}

// Keeps every bot heading for its place on the ring round the player's leader.
class HeldRing : public eng::Behaviour {
 public:
  void onFrame() override {
    eng::World& w = world();
    const eng::GameObject* hero = w.find(match::kHeroObject).get();
    if (!hero) return;
    for (int i = 1; i <= content::field::kBotCount; ++i)
      if (eng::GameObject* o = bot(w, i))
        if (auto* c = o->get<match::Controll>()) {
          c->target = ringPlace(*hero, i);
          c->timer2 = -1;  // no decision tick: it would pick a roaming point or flee
        }
  }
};

void gatherCrowds(eng::World& world, int crowd) {
  eng::GameObject* hero = world.find(match::kHeroObject).get();
  if (!hero) return;
  setCrowd(*hero, 2 * crowd);
  for (int i = 1; i <= content::field::kBotCount; ++i)
    if (eng::GameObject* o = bot(world, i)) {
      o->setPosition(ringPlace(*hero, i));
      setCrowd(*o, crowd);
    }
  if (!world.find(app::kHeldRingObject)) world.create(app::kHeldRingObject)->add<HeldRing>();
}

const bool kRegistered = [] {
  eng::InputScript::addCommand(
      "crowds", [](eng::World& w, const std::string& text) { gatherCrowds(w, int(*kCrowd.parse(text))); },
      [](const std::string& text) {
        return kCrowd.parse(text) ? std::string() : "crowds wants " + kCrowd.wants();
      });
  return true;
}();

}  // namespace
