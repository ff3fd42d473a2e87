// Latency of one committed settings write (the game writes on button presses and rewards),
// with the store's log folded back on its own thread as it goes and started over at a scene
// change (here every 1,000 writes, far more than a match or a menu visit makes), and the
// largest size the log's file reached.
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
  uintmax_t largestLog = 0;
  {
    eng::SettingsStore store(dir / "settings.sqlite");
    const fs::path log = dir / "settings.sqlite-wal";
    int i = 0;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      store.setInt("gold", ++i);
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
      state.PauseTiming();
      std::error_code ec;
      largestLog = std::max(largestLog, fs::file_size(log, ec));
      if (i % 1000 == 0) store.settle();
      state.ResumeTiming();
    }
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
  state.counters["largest_log_kb"] = double(largestLog) / 1024;
  fs::remove_all(dir);
}
BENCHMARK(StoreWrite)->Iterations(20000);

BENCHMARK_MAIN();
