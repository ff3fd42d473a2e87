// Seeded play is pinned: eight seeded matches, once a second the ten leaders' places and crowd
// counts, hashed. Work on the engine's speed must leave the hash as it is; a change of play
// changes it, and the commit that changes it says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "content/scenes.h"
#include "match/controll.h"
#include "platform/world.h"
#include "sdk/sdk_state.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSeconds = 40;  // the first half's opening, where every crowd meets food and rivals

struct Hash {
  uint64_t value = 1469598103934665603ull;  // 64-bit FNV-1a
  void add(int64_t v) {
    for (int i = 0; i < 8; ++i) value = (value ^ uint64_t((v >> (8 * i)) & 0xff)) * 1099511628211ull;
  }
};

// Centimetres: far below what play can tell apart, far above rounding noise.
int64_t centimetres(float metres) { return std::llround(double(metres) * 100); }

void sample(eng::World& w, Hash& h) {
  for (int i = 0; i <= 9; ++i) {
    const eng::GameObject* o = w.find(i == 0 ? std::string("Hero") : std::to_string(i) + "Bot").get();
    const match::Controll* c = o ? o->get<match::Controll>() : nullptr;
    h.add(c != nullptr);
    if (!c) continue;
    const eng::Vec3 p = o->position();
    h.add(centimetres(p.x));
    h.add(centimetres(p.z));
    h.add(c->countPet);
  }
  h.add(int64_t(w.findAllWithTag("Minion").size()));
}

// One seeded match: the first tap, then the player steers a slow loop.
void play(unsigned seed, Hash& h) {
  eng::World w;
  sdk::SdkState::of(w).setup.config.SDK_ON = false;
  w.random.setSeed(seed);
  content::registerScenes(w);
  w.loadScene("game");
  w.frame(0);
  w.input.pressPointer({270, 480});
  w.frame(kFrame);
  w.input.releasePointer();
  for (int second = 0; second < kSeconds; ++second) {
    const float turn = float(second) * 0.4f;
    w.input.keyAxes = {std::cos(turn), std::sin(turn)};
    for (int f = 0; f < 60; ++f) w.frame(kFrame);
    sample(w, h);
  }
}

TEST(SeededPlay, EightMatchesKeepTheirHash) {
  Hash h;
  for (unsigned seed = 1; seed <= 8; ++seed) play(seed, h);
  EXPECT_EQ(h.value, 16728910837743054870u) << "seeded play changed: the hash is now " << h.value;
}

}  // namespace
