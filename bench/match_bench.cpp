// A whole 120-second match played headless at 60 frames per second: the first tap, the first
// half, the half-time break with its offer declined, the second half, the extra-time offer
// declined and the end panel. Reports simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/scenes.h"
#include "match/controll.h"
#include "match_flow/main_system.h"
#include "platform/world.h"
#include "sdk/app_config.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

match_flow::MainSystem* controller(eng::World& w) {
  eng::GameObject* o = w.find("_MainSystem").get();
  return o ? o->get<match_flow::MainSystem>() : nullptr;
}

void tapCorner(eng::World& w) {
  w.input.pressPointer({2, 2});
  w.frame(kFrame);
  w.input.releasePointer();
}

// Plays one match to its end panel; returns the real seconds it would have taken on a phone.
double playMatch(unsigned seed) {
  eng::World w;
  w.random.setSeed(seed);
  content::registerScenes(w);
  w.loadScene("game");
  w.frame(0);
  // The player's leader is shielded so that every run plays the whole clock; a farmer can
  // still end it early.
  if (eng::GameObject* hero = w.find("Hero").get()) hero->get<match::Controll>()->iShield = 1e9f;
  tapCorner(w);
  match_flow::MainSystem* m = controller(w);
  bool declined = false, ended = false;
  while (m && m->stepGame != 3) {
    if (m->ht == 2 && m->ht2 == 0) tapCorner(w);
    if (m->ht2 == 1 && !declined) declined = true, m->PressButton("b_nocrowd");
    if (m->stepGame == 1 && m->gameTimer < 0 && !ended) ended = true, m->PressButton("b_nothx");
    w.frame(kFrame);
  }
  return w.time.unscaledTime;
}

void FullMatch(benchmark::State& state) {
  Umbrix::AppConfig::SDK_ON = false;  // videos pay at once, as with --sdk off
  {
    // The generated models, sounds and music are made once a process, on the first scene that
    // asks for them (content_assets_bench times that); every match after the first reuses them.
    eng::World w;
    content::registerScenes(w);
    w.loadScene("game");
    w.frame(0);
  }
  double simulated = 0, wall = 0;
  unsigned seed = 1;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    simulated += playMatch(seed++);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["simulated_s_per_wall_s"] = simulated / wall;
  state.counters["simulated_s_per_match"] = simulated / double(state.iterations());
}
BENCHMARK(FullMatch)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
