// Latency of one committed settings write (the game writes on button presses and rewards).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/settings_store.h"

namespace fs = std::filesystem;

static void StoreWrite(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-store-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<double> micros;
  {
    eng::SettingsStore store(dir / "settings.sqlite");
    int i = 0;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      store.setInt("gold", ++i);
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
  fs::remove_all(dir);
}
BENCHMARK(StoreWrite)->Iterations(20000);

BENCHMARK_MAIN();
