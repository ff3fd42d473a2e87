// Whole window frames of a busy match: the real "game" scene, seeded, started and steered by a
// timed input script, all ten leaders starting with large crowds round the player's leader,
// drawn by the GL renderer into a 540 x 960 window. Reports the frame (logic, drawing,
// finished on the GPU) and the draw calls; at a phone's resolution (1170 x 2532) also the
// fragments each pass shades per screen pixel, counted with occlusion queries. Needs a display
// as large as the phone's; the phone-class budget is measured with software GL on two threads:
//   LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x2600x24"
//   build/bench/window_bench
// `--shot FILE` writes a frame after the measured ones as a PNG.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "bench_window.h"
#include "content/scenes.h"
#include "match/controll.h"
#include "platform/gl/screenshot.h"
#include "platform/input_script.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 540, kHeight = 960;
constexpr int kPhoneWidth = 1170, kPhoneHeight = 2532;
constexpr int kCountedFrames = 60;    // each waits for its queries: a second of the match is enough
constexpr float kWarmUpSeconds = 8;   // crowds spread out behind their leaders
constexpr int kMeasuredFrames = 240;  // the same four seconds of the match on every machine
constexpr float kBotRing = 7;         // units from the player's leader: every crowd in view

std::string shotFile;

double processSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Steering round a small square, two seconds a side, so the crowd keeps turning on screen.
std::string steeringScript() {
  const char* sides[] = {"1 0", "0 1", "-1 0", "0 -1"};
  std::string lines = "0.2 tap 270 600\n";  // the first tap starts the match
  int side = 0;
  for (int t = 1; t < 600; t += 2) lines += std::to_string(t) + " joystick " + sides[side++ % 4] + "\n";
  return lines;
}

struct ScriptedMatch {
  eng::World world;
  eng::InputScript script;
  int pets = 0;

  bool botsInView = false;

  ScriptedMatch(int crowd, bool inView, eng::Vec2 screen) : botsInView(inView) {
    world.random.setSeed(7);
    world.screenSize = screen;
    content::registerScenes(world);
    world.loadScene("game");
    world.frame(0);
    std::string error;
    script = *eng::InputScript::parse(steeringScript(), error);
    step();
    const eng::Ref hero = world.find("Hero");
    for (int i = 0; i <= 9; ++i) {
      eng::GameObject* o = world.find(i == 0 ? std::string("Hero") : std::to_string(i) + "Bot").get();
      if (!o) continue;
      auto* c = o->get<match::Controll>();
      if (i > 0 && hero) {
        const float a = float(i) * 6.2831853f / 9;
        o->setPosition(hero->position() + eng::Vec3(std::cos(a), 0, std::sin(a)) * kBotRing);
      }
      // The player's crowd is the largest, so no bot knocks it out and ends the match.
      c->countPet = std::min(i == 0 ? 2 * crowd : crowd, int(c->allMinions.size()));
      c->StartedGame = true;
      c->StartCreateMinion();
      pets += c->countPet;
    }
    while (world.time.unscaledTime < kWarmUpSeconds) step();
  }

  // Each bot heads for its own place on a ring round the player's leader instead of roaming,
  // so all ten crowds stay on screen.
  void holdBotsInView() {
    const eng::GameObject* hero = world.find("Hero").get();
    if (!hero) return;
    for (int i = 1; i <= 9; ++i)
      if (eng::GameObject* o = world.find(std::to_string(i) + "Bot").get()) {
        auto* c = o->get<match::Controll>();
        const float a = float(i) * 6.2831853f / 9;
        c->target = hero->position() + eng::Vec3(std::cos(a), 0, std::sin(a)) * kBotRing;
        c->timer2 = -1;  // no decision tick: it would pick a roaming point
      }
  }

  void step() {
    if (botsInView) holdBotsInView();
    script.apply(world, world.time.unscaledTime + kFrame);
    world.frame(kFrame);
  }
};

void runBusyMatch(benchmark::State& state, bool botsInView, int width, int height, bool countFragments) {
  BenchWindow gl;
  if (!gl.open(state, "window bench", width, height)) return;
  desktop::Window& window = gl.window;
  render::GlRenderer& renderer = gl.renderer;
  renderer.countFragments = countFragments;
  const eng::Vec2 screen{float(width), float(height)};
  ScriptedMatch match(int(state.range(0)), botsInView, screen);
  render::RenderStats stats;
  render::ViewRect view;
  double drawSeconds = 0;
  uint64_t shadow = 0, opaque = 0, sorted = 0;
  match.world.onDraw = [&] {
    const auto start = std::chrono::steady_clock::now();
    view = window.drawView(screen);
    renderer.clearAll(window.framebufferSize());
    stats = renderer.draw(match.world, view);
    shadow += stats.shadowFragments;
    opaque += stats.opaqueFragments;
    sorted += stats.sortedFragments;
    renderer.drawScreen(match.world, view, "");
    glFinish();
    drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const double cpuBefore = processSeconds();
  for (auto _ : state) {
    match.step();
    window.swap();
  }
  state.counters["draw_ms"] = drawSeconds * 1e3 / double(state.iterations());
  // Every thread's time, the GL rasteriser's included: steadier than the wall clock on a busy machine.
  state.counters["all_threads_cpu_ms"] = (processSeconds() - cpuBefore) * 1e3 / double(state.iterations());
  if (!shotFile.empty()) {
    match.step();  // one more frame, read before it is swapped away
    std::string error;
    if (!render::writePng(shotFile, render::readView(view), error)) state.SkipWithError(error.c_str());
  }
  match.world.onDraw = nullptr;
  state.counters["draw_calls"] = double(stats.drawCalls);
  state.counters["instances"] = double(stats.instances);
  state.counters["labels"] = double(stats.labels);
  state.counters["pets"] = double(match.pets);
  if (countFragments) {
    // Per screen pixel and frame; the shadow pass's fragments are of the shadow map, but the
    // phone pays for them all the same.
    const double perPixel = 1.0 / (double(width) * double(height) * double(state.iterations()));
    state.counters["shadow_frag_px"] = double(shadow) * perPixel;
    state.counters["opaque_frag_px"] = double(opaque) * perPixel;
    state.counters["sorted_frag_px"] = double(sorted) * perPixel;
    state.counters["frag_px"] = double(shadow + opaque + sorted) * perPixel;
  }
}
// Crowds of 40 (440 pets, as in a match's second half), all ten held in view round the
// player's leader: the frame-time goal is measured on this one.
void BusyMatch(benchmark::State& state) { runBusyMatch(state, true, kWidth, kHeight, false); }
// The same crowds with the bots roaming as in any match once they have left the player's
// leader: most of them off screen.
void RoamingMatch(benchmark::State& state) { runBusyMatch(state, false, kWidth, kHeight, false); }
// Both at a phone's resolution, counting fragments.
void BusyMatchPhoneFragments(benchmark::State& state) {
  runBusyMatch(state, true, kPhoneWidth, kPhoneHeight, true);
}
void RoamingMatchPhoneFragments(benchmark::State& state) {
  runBusyMatch(state, false, kPhoneWidth, kPhoneHeight, true);
}
BENCHMARK(BusyMatch)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kMeasuredFrames);
BENCHMARK(RoamingMatch)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kMeasuredFrames);
BENCHMARK(BusyMatchPhoneFragments)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kCountedFrames);
BENCHMARK(RoamingMatchPhoneFragments)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kCountedFrames);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--shot") shotFile = argv[i + 1];
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
