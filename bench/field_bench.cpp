// Cost of the match field: one frame (logic and physics) with 1, 3 or all 10 leaders showing
// their whole pet pools (far bots hide theirs, so a match mostly runs the smaller cases), and the
// scene build with the set-up that makes every pool.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "match/controll.h"
#include "match_flow/main_system.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<match::Controll*> leaders(eng::World& w) {
  std::vector<match::Controll*> out;
  for (const std::string& name :
       {std::string("Hero"), std::string("1Bot"), std::string("2Bot"), std::string("3Bot"),
        std::string("4Bot"), std::string("5Bot"), std::string("6Bot"), std::string("7Bot"),
        std::string("8Bot"), std::string("9Bot")})
    if (eng::GameObject* o = w.find(name).get()) out.push_back(o->get<match::Controll>());
  return out;
}

std::unique_ptr<eng::World> fieldWithFullCrowds(int crowds, int& pool, int& shown) {
  auto w = std::make_unique<eng::World>();
  w->random.setSeed(5);
  content::registerScenes(*w);
  w->loadScene("game");
  w->frame(0);
  w->frame(kFrame);
  // A clock that never reaches the half-time break, which would freeze the field.
  if (eng::GameObject* system = w->find("_MainSystem").get())
    if (auto* main = system->get<match_flow::MainSystem>()) {
      main->gameTimer = 1e6f;
      main->halfTime = 5e5f;
    }
  // The first leaders walk with their whole pools; endless shields keep the crowds whole.
  const auto all = leaders(*w);
  for (size_t i = 0; i < all.size() && int(i) < crowds; ++i) {
    match::Controll* c = all[i];
    pool = int(c->allMinions.size());
    c->countPet = pool;
    c->iShield = 1e9f;
    c->StartedGame = true;
    c->StartCreateMinion();
  }
  for (int i = 0; i < pool + 60; ++i) w->frame(kFrame);
  shown = 0;
  for (match::Controll* c : leaders(*w))
    for (const eng::Ref& p : c->allMinions) shown += p->activeInHierarchy();
  return w;
}

void FieldFrameFullCrowds(benchmark::State& state) {
  int pool = 0, shown = 0;
  auto w = fieldWithFullCrowds(int(state.range(0)), pool, shown);
  for (auto _ : state) w->frame(kFrame);
  state.counters["leaders"] = double(leaders(*w).size());
  state.counters["pool_per_leader"] = pool;
  state.counters["pets_shown"] = shown;
  state.counters["objects"] = double(w->objectCount());
  // What the visibility pass and the draw list visit of the world's renderers.
  state.counters["renderers"] = double(w->renderers().size());
  state.counters["renderers_awake"] = double(w->awakeRenderers().size());
}
// A set number of frames (a minute of play), not a set time: the field keeps changing as the
// crowds walk, so a faster build given more frames would be timed on another field.
BENCHMARK(FieldFrameFullCrowds)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3600);

void FieldBuildAndSetUp(benchmark::State& state) {
  for (auto _ : state) {
    eng::World w;
    content::registerScenes(w);
    w.loadScene("game");
    w.frame(0);
    w.frame(kFrame);
    benchmark::DoNotOptimize(w.objectCount());
  }
}
BENCHMARK(FieldBuildAndSetUp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
