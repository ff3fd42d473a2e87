// Start-up cost of the generated assets: the first call of each catalogue function builds it,
// later calls share it. Measured once, cold, as a player's first scene load meets it.
#include <benchmark/benchmark.h>

#include "content/models/models.h"
#include "content/models/skins.h"
#include "content/models/sprites.h"
#include "content/sounds/sounds.h"

namespace cm = content::models;
namespace cs = content::sounds;

// The loops over trees, produce and skins ask for each index, as the variants are separate
// catalogue entries.
static void BuildModels(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(cm::leaderBody());
    cm::petBody();
    cm::petBackpack();
    cm::farmer();
    for (int i = 0; i < cm::kTreeVariants; ++i) cm::tree(i);
    for (int i = 0; i < cm::kProduceCount; ++i) cm::produce(cm::Produce(i));
    for (int i = 0; i < cm::kSkinCount; ++i) cm::skinMaterials(i);
    cm::gardenBed();
    cm::crowdBoost();
  }
}
// One iteration keeps the figure cold: a second pass would find everything built and pull the mean
// towards zero.
BENCHMARK(BuildModels)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs after BuildModels in the same process, so whatever the models had already made is not paid
// for again here.
static void DrawSprites(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(cm::coinIcon());
    cm::speedIcon();
    cm::shieldIcon();
    cm::crownIcon();
    cm::joystickBase();
  }
}
BENCHMARK(DrawSprites)->Iterations(1)->Unit(benchmark::kMillisecond);

static void SynthesiseSounds(benchmark::State& state) {
  for (auto _ : state) {
    // Voices are numbered from 1, so the loop includes kVoiceCount itself, unlike the model loops
    // that start at 0.
    for (int k = 1; k <= cs::kVoiceCount; ++k) benchmark::DoNotOptimize(cs::voice(k));
    cs::wohoo();
    cs::ouch();
    cs::defeat();
    cs::eat();
    cs::click();
    cs::coin();
  }
}
BENCHMARK(SynthesiseSounds)->Iterations(1)->Unit(benchmark::kMillisecond);

// Timed apart from the short sounds, so the music's share of the start-up shows on its own line.
static void SynthesiseMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(cs::music());
}
BENCHMARK(SynthesiseMusic)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
