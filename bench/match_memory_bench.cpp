// Heap in use while one world plays match after match, as one game process does: the match,
// its end panel, back to the menu, the next match. Reports the heap after the first ten
// matches and the growth per match after them, which must level off at about zero.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>

#include "content/scenes.h"
#include "hosts/desktop_host.h"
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

// One match in the world's "game" scene to its end panel, then back to the menu.
void playMatch(eng::World& w) {
  w.loadScene("game");
  w.frame(0);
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
  if (m) m->PressButton("b_toMainMenu");
  for (int i = 0; i < 10; ++i) w.frame(kFrame);
}

size_t heapInUse() { return mallinfo2().uordblks; }

void MatchesInARow(benchmark::State& state) {
  const int matches = int(state.range(0));
  const bool sdkOff = state.range(1) == 0;
  for (auto _ : state) {
    eng::World w;
    const auto host = sdk::installDesktopHost(w, sdkOff);
    w.random.setSeed(1);
    content::registerScenes(w);
    w.loadScene("menu");
    w.frame(0);
    size_t afterTen = 0;
    for (int i = 1; i <= matches; ++i) {
      playMatch(w);
      if (i == 10) afterTen = heapInUse();
      if (i % 25 == 0) std::fprintf(stderr, "match %d: heap %zu bytes\n", i, heapInUse());
    }
    state.counters["heap_after_10_kb"] = double(afterTen) / 1024;
    state.counters["growth_per_match_bytes"] = (double(heapInUse()) - double(afterTen)) / (matches - 10);
  }
}
// Matches, then the SDK layer on (1: the desktop's Android host answers) or off (0).
BENCHMARK(MatchesInARow)->Args({300, 1})->Args({300, 0})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
