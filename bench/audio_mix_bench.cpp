// Cost of one device callback of the mixer (1024 stereo frames, about 23 ms of sound) with a
// busy field's worth of voices: it must stay far below the 23 ms the callback's sound lasts.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/sounds/sounds.h"
#include "platform/audio_voices.h"

static void MixCallback(benchmark::State& state) {
  const int count = int(state.range(0));
  std::vector<eng::Voice> voices;
  for (int i = 0; i < count; ++i)
    voices.push_back(
        {.clip = content::sounds::music(), .volume = 0.5f, .pitch = 1 + 0.01f * float(i), .loop = true});
  std::vector<float> out(1024 * 2);
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    eng::mixVoices(voices, out.data(), 1024, 2, 44100, 1);
    eng::limit(out.data(), int(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixCallback)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
