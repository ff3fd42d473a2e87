// Renderer cost per frame for 3000 instanced objects and 200 text labels.
//   DrawList: the CPU side (gathering, batching, sorting, text layout), no GL needed.
//   GlFrame: whole frames into a 540 x 960 window, finished on the GPU; needs a display, e.g.
//     LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1024x24" build/bench/render_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_window.h"
#include "platform/camera.h"
#include "platform/world.h"

namespace {

constexpr int kObjects = 3000;
constexpr int kLabels = 200;
constexpr int kChangingLabels = 20;    // counters whose text changes every frame
constexpr float kShadowDistance = 90;  // the high camera needs a longer shadowed view

// A box 0.6 units on each side, standing on y = 0. The bits of i choose the corner: 1 for x, 2 for
// y, 4 for z, so corner 5 is (0.3, 0, 0.3). All normals point up.
std::shared_ptr<eng::Mesh> cube() {
  auto m = std::make_shared<eng::Mesh>();
  for (int i = 0; i < 8; ++i)
    m->vertices.push_back(
        {eng::Vec3(i & 1 ? 0.3f : -0.3f, i & 2 ? 0.6f : 0, i & 4 ? 0.3f : -0.3f), eng::Vec3(0, 1, 0)});
  m->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  // The 36 indices are split in half, so each pet needs two materials: the first half takes its
  // coat, the second the eyes.
  m->submeshes = {{0, 18}, {18, 18}};
  m->computeBounds();
  return m;
}

// The world owns the labels; counters holds plain pointers into it, good while those label objects
// live.
struct Scene {
  eng::World world;
  std::vector<eng::TextLabel*> counters;

  Scene() {
    eng::Ref cam = world.create("camera");
    cam->setPosition(eng::Vec3(0, 55, -20));  // high enough to see the whole crowd
    cam->setEulerAngles(eng::Vec3(70, 0, 0));
    cam->add<eng::Camera>();
    eng::Ref sun = world.create("sun");
    sun->setEulerAngles(eng::Vec3(50, 150, 0));
    sun->add<eng::Light>();
    auto mesh = cube();
    std::vector<eng::MaterialRef> coats;
    for (int i = 0; i < 4; ++i)
      coats.push_back(
          std::make_shared<eng::Material>(eng::Material{"coat", eng::Color(0.2f * float(i), 0.5f, 0.8f, 1)}));
    auto eyes = std::make_shared<eng::Material>(eng::Material{"eyes", eng::Color(0, 0, 0, 1)});
    for (int i = 0; i < kObjects; ++i) {
      // A sunflower spiral: the root keeps the density even and 2.4 radians is close to the golden
      // angle. The last pet, i = 2999, stands about 16.4 units from the centre at z = 5.
      const float r = 0.3f * std::sqrt(float(i)), a = float(i) * 2.4f;
      eng::Ref o = world.create("pet");
      o->setPosition(eng::Vec3(r * std::cos(a), 0, r * std::sin(a) + 5));
      auto* m = o->add<eng::MeshRenderer>();
      m->mesh = mesh;
      // Neighbours in creation order wear different coats, so the renderer has to gather equal
      // materials itself.
      m->materials = {coats[size_t(i) % coats.size()], eyes};
      o->add<eng::Animation>()->phase = float(i % 9) / 9;
    }
    for (int i = 0; i < kLabels; ++i) {
      eng::Ref o = world.create("label");
      // Ten rows of twenty: label 45 is in column 5 of row 2, at x = -6, z = 1.
      o->setPosition(eng::Vec3(float(i % 20 - 10) * 1.2f, 2, float(i / 20) * 1.5f - 2));
      auto* t = o->add<eng::TextLabel>();
      t->text = i % 3 ? "玩家 " + std::to_string(i) : "Bot " + std::to_string(i);
      t->billboard = true;
      if (i < kChangingLabels) counters.push_back(t);
    }
    world.frame(0);
  }

  // Moves the clock by hand instead of calling world.frame, which keeps game logic and physics out
  // of the measured time. The counters all show the same number, which starts again at 0 after
  // 999.
  void step(long frame) {
    for (eng::TextLabel* t : counters) t->text = std::to_string(frame % 1000);
    world.time.time += 1.0f / 60;
  }
};

void DrawList(benchmark::State& state) {
  Scene scene;
  render::GlyphAtlas atlas;
  std::string error;
  if (!atlas.open(render::defaultFonts(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  render::TextLayoutCache text(atlas);
  render::DrawListBuilder builder(text);
  builder.shadowDistance = kShadowDistance;
  render::DrawList list;
  long frame = 0;
  for (auto _ : state) {
    scene.step(frame++);
    builder.build(scene.world, *scene.world.mainCamera(), list);
    // Ends the text cache's frame after the build that used it, inside the loop so that its cost
    // counts too.
    text.endFrame();
    benchmark::DoNotOptimize(list.sortedQuads.data());
  }
  // These describe the last list built, not a mean over the run.
  state.counters["instances"] = double(list.instances);
  state.counters["labels"] = double(list.labels);
}
BENCHMARK(DrawList)->Unit(benchmark::kMillisecond);

void GlFrame(benchmark::State& state) {
  BenchWindow gl;
  // A failed open has already marked the benchmark as skipped with its reason, so returning is
  // enough.
  if (!gl.open(state, "render bench", 540, 960)) return;
  desktop::Window& window = gl.window;
  render::GlRenderer& renderer = gl.renderer;
  renderer.shadowDistance() = kShadowDistance;
  Scene scene;
  render::RenderStats stats;
  long frame = 0;
  for (auto _ : state) {
    scene.step(frame++);
    const render::ViewRect view = window.drawView({540, 960});
    renderer.clearAll(window.framebufferSize());
    stats = renderer.draw(scene.world, view);
    window.swap();
    // Waits until the GL commands are done; without it an iteration could end with its drawing
    // still queued.
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = double(stats.drawCalls);
  state.counters["instances"] = double(stats.instances);
  state.counters["labels"] = double(stats.labels);
}
// Wall-clock time, because waiting for the GPU may use little CPU time; the fps rate is divided by
// the same clock, so 240 frames in 4 seconds give 60.
BENCHMARK(GlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
