// A whole 120-second match played headless at 60 frames per second: the first tap, the first
// half, the half-time break with its offer declined, the second half, the extra-time offer
// declined and the end panel. Reports simulated seconds per wall-clock second; and the heap of
// one world playing 300 matches in a row, as one game process does, which must level off.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>

#include "content/scenes.h"
#include "hosts/desktop_host.h"
#include "match/controll.h"
#include "match_flow/main_system.h"
#include "platform/world.h"
#include "sdk/sdk_state.h"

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

// Plays one match in the world's "game" scene to its end panel.
void playToEndPanel(eng::World& w) {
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
}

// A world whose videos pay at once, as with --sdk off.
void sdkOff(eng::World& w) { sdk::SdkState::of(w).setup.config.SDK_ON = false; }

// Plays one match in a world of its own; returns the real seconds it would have taken on a phone.
double playMatch(unsigned seed) {
  eng::World w;
  sdkOff(w);
  w.random.setSeed(seed);
  content::registerScenes(w);
  playToEndPanel(w);
  return w.time.unscaledTime;
}

void FullMatch(benchmark::State& state) {
  {
    // The generated models, sounds and music are made once a process, on the first scene that
    // asks for them (content_assets_bench times that); every match after the first reuses them.
    eng::World w;
    sdkOff(w);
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

// Matches in a row in one world, each back to the menu, with the SDK layer on (1: the desktop's
// Android host answers) or off (0). The heap half way, and its growth per match over the second
// half.
void MatchesInARow(benchmark::State& state) {
  const int matches = int(state.range(0));
  for (auto _ : state) {
    eng::World w;
    const auto host = sdk::installDesktopHost(w, state.range(1) == 0);
    w.random.setSeed(1);
    content::registerScenes(w);
    size_t halfWay = 0;
    for (int i = 1; i <= matches; ++i) {
      playToEndPanel(w);
      if (match_flow::MainSystem* m = controller(w)) m->PressButton("b_toMainMenu");
      for (int f = 0; f < 10; ++f) w.frame(kFrame);
      if (i == matches / 2) halfWay = mallinfo2().uordblks;
    }
    state.counters["heap_half_way_kb"] = double(halfWay) / 1024;
    state.counters["growth_per_match_bytes"] =
        (double(mallinfo2().uordblks) - double(halfWay)) / double(matches - matches / 2);
  }
}
BENCHMARK(MatchesInARow)->Args({300, 1})->Args({300, 0})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
