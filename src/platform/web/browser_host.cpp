#include "platform/web/browser_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/frame_times.h"
#include "platform/game_object.h"
#include "platform/gl/gl_renderer.h"
#include "platform/locale_language.h"
#include "platform/render/draw_items.h"
#include "platform/session_limits.h"
#include "platform/web/browser_input.h"

extern "C" {
void fc_audio_start();
void fc_page_start();
void fc_page_offer_start();
void fc_page_back_done(int left);
void fc_safe_area(float* insets);
void fc_watch_canvas(int* resizes);
}

namespace web {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kFont = "/font.ttf";  // where the language's font is fetched to
constexpr float kSlowFrame = 1 / 30.0f;
constexpr float kFixedFrame = 1 / 60.0f;  // fast forwards and timed runs
constexpr float kSecondsPerCheck = 2;

struct Host {
  eng::World& world;
  BrowserOptions options;
  render::GlRenderer renderer;
  eng::AudioMixer mixer;
  BrowserInput input{world.input};
  std::vector<float> mixed;
  bool soundHooked = false;  // the mixer hooks the world once the page has sound
  bool hidden = false;
  double lastMs = 0;
  float pixelRatio = 1;       // the backing store's pixels per CSS pixel
  float scenePixelRatio = 1;  // the 3D scene's, at most pixelRatio
  double lastFrameMs = 0;     // the page's clock at the last frame
  eng::Vec2 game{0}, css{0}, framebuffer{0};
  // The page counts the canvas' size changes here; asking its size forces a layout, so a frame
  // asks only after a change.
  int resizes = 0, resizesFitted = -1;
  int slowFrames = 0, checkedFrames = 0;
  float checkedSeconds = 0;
  bool firstFrame = true;
  double lastReportMs = 0;
  long frames = 0;
  std::optional<eng::FrameTimes> times;

  Host(eng::World& w, BrowserOptions o) : world(w), options(std::move(o)) {
    if (options.frameTimes) times.emplace();
  }

  void report() {
    if (options.report) options.report();
  }

  eng::Vec2 cssSize() const {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    return {float(std::max(w, 1.0)), float(std::max(h, 1.0))};
  }

  // The backing store follows the canvas' CSS size at the chosen pixel ratio.
  void fit() {
    if (resizes == resizesFitted) return;
    resizesFitted = resizes;
    const eng::Vec2 now = cssSize();
    const eng::Vec2 pixels = glm::round(now * pixelRatio);
    if (now == css && pixels == framebuffer) return;
    css = now;
    framebuffer = pixels;
    // The game view is the whole canvas, in CSS pixels: the interface follows its shape and
    // keeps inside the safe area.
    game = css;
    world.screenSize = game;
    float insets[4];
    fc_safe_area(insets);
    world.safeArea = {insets[0], insets[1], insets[2], insets[3]};
    emscripten_set_canvas_element_size(kCanvas, int(pixels.x), int(pixels.y));
    input.setMapping(css, game);
  }

  // Slow phones (and software rendering) get fewer scene pixels rather than fewer frames; the
  // interface keeps the screen's. Judged by the page's clock, what the frame really took.
  void adaptSceneResolution(double nowMs) {
    if (lastFrameMs > 0) {
      slowFrames += nowMs - lastFrameMs > kSlowFrame * 1000;
      ++checkedFrames;
      checkedSeconds += float(nowMs - lastFrameMs) / 1000;
    }
    lastFrameMs = nowMs;
    if (checkedSeconds < kSecondsPerCheck) return;
    if (slowFrames > checkedFrames / 2 && scenePixelRatio > 1) {
      scenePixelRatio = std::max(1.0f, scenePixelRatio - 0.5f);
      renderer.sceneScale = scenePixelRatio / pixelRatio;
      std::printf("web: frames are slow; scene pixel ratio now %.1f\n", scenePixelRatio);
    }
    slowFrames = checkedFrames = 0;
    checkedSeconds = 0;
  }

  // A point of the game view (pixels, origin top left) in the canvas' CSS pixels.
  eng::Vec2 gameToCss(eng::Vec2 p) const {
    const render::ViewRect view = render::letterbox(css, game);
    const float top = css.y - view.origin.y - view.size.y;
    return {view.origin.x + p.x / game.x * view.size.x, top + p.y / game.y * view.size.y};
  }

  float frameStep(double nowMs) const {
    if (times) return kFixedFrame;
    return lastMs > 0 ? std::clamp(float((nowMs - lastMs) / 1000), 0.0f, eng::session::kLongestFrame) : 0;
  }

  // False once the run's frames are done: the loop stops.
  bool frame(double nowMs) {
    fit();
    if (hidden) return true;
    const float dt = frameStep(nowMs);
    lastMs = nowMs;
    if (options.script) options.script->apply(world, world.time.unscaledTime + dt);
    if (times) times->startFrame();
    world.frame(dt);
    if (times) times->endFrame();
    // A back the game left alone (no pop-up to close, no page to go back to) leaves the page.
    if (input.takeBrowserBack()) fc_page_back_done(world.input.keysLeft.count(eng::Key::Back) > 0);
    mixer.update();
    if (firstFrame) std::printf("web: first frame\n");
    firstFrame = false;
    if (nowMs - lastReportMs >= 1000) {
      lastReportMs = nowMs;
      report();
    }
    // A timed run draws every frame at the same pixels, as the desktop does.
    if (!times) adaptSceneResolution(emscripten_get_now());
    if (options.frames <= 0 || ++frames < options.frames) return true;
    finishRun();
    return false;
  }

  void finishRun() {
    report();
    if (times && !times->write("/dev/stdout"))
      std::fprintf(stderr, "farmcrowd: can't write the frame times\n");
    std::printf("web: run done, %ld frames\n", frames);
  }
};

Host* g_host = nullptr;

EM_BOOL onAnimationFrame(double nowMs, void*) { return g_host->frame(nowMs) ? EM_TRUE : EM_FALSE; }

bool openContext() {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.alpha = false;
  a.depth = true;
  a.antialias = false;
  a.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &a);
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// The font of the language the texts speak (font-<code>.ttf, cut to the characters of that
// language's texts): only that one is fetched, not every language's.
std::string fontUrl(eng::World& world) {
  const std::string language = world.device().systemLanguage();
  return "font-" + std::string(eng::textLanguageCode(language)) + ".ttf";
}

// The rest of the start, once the font is in.
void start(const char*) {
  Host& h = *g_host;
  std::string error;
  if (!h.renderer.init(error, render::kEsHeader, {kFont})) {
    std::fprintf(stderr, "farmcrowd: can't start the renderer: %s\n", error.c_str());
    return;
  }
  h.pixelRatio = std::min(float(emscripten_get_device_pixel_ratio()), h.options.maxPixelRatio);
  h.scenePixelRatio = h.pixelRatio;
  fc_watch_canvas(&h.resizes);
  h.fit();
  h.input.listen(kCanvas);
  h.world.onDraw = [&h] {
    if (h.times) h.times->startDraw();
    const render::ViewRect view = render::letterbox(h.framebuffer, h.game);
    h.renderer.clearAll(h.framebuffer);
    h.renderer.draw(h.world, view);
    h.renderer.drawScreen(h.world, view, "");
    if (h.times) h.times->endDraw();
  };
  fc_page_start();
  fc_page_offer_start();
  fc_audio_start();
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
}

}  // namespace

bool runBrowser(eng::World& world, const eng::Host&, BrowserOptions options) {
  if (!openContext()) {
    std::fprintf(stderr, "farmcrowd: this browser has no WebGL 2\n");
    return false;
  }
  g_host = new Host(world, std::move(options));  // lives as long as the page
  static std::string url;
  url = fontUrl(world);
  emscripten_async_wget(url.c_str(), kFont, start, [](const char*) {
    std::fprintf(stderr, "farmcrowd: can't load the font %s\n", url.c_str());
  });
  return true;
}

}  // namespace web

// The page's sound node asks for frames of interleaved stereo at its rate.
extern "C" EMSCRIPTEN_KEEPALIVE float* fc_audio_render(int frames, int rate) {
  web::Host& h = *web::g_host;
  if (!h.soundHooked) h.mixer.attach(h.world, rate, 2);
  h.soundHooked = true;
  h.mixed.resize(size_t(frames) * 2);
  h.mixer.render(h.mixed.data(), frames);
  return h.mixed.data();
}

// Where an object of the main camera's view shows on the page, in the canvas' CSS pixels from
// the top left, as a console line: for tests and for finding things while debugging.
extern "C" EMSCRIPTEN_KEEPALIVE void fc_locate(const char* name) {
  web::Host& h = *web::g_host;
  eng::GameObject* o = h.world.find(name).get();
  eng::Camera* camera = h.world.mainCamera();
  const std::optional<eng::Vec2> p =
      o && camera ? camera->worldToScreen(o->position(), h.game) : std::nullopt;
  if (!p) {
    std::printf("{\"kind\":\"locate\",\"name\":\"%s\",\"found\":false}\n", name);
    return;
  }
  const eng::Vec2 css = h.gameToCss({p->x, h.game.y - p->y});
  std::printf("{\"kind\":\"locate\",\"name\":\"%s\",\"found\":true,\"x\":%.1f,\"y\":%.1f}\n", name, css.x,
              css.y);
}

// What the current frame draws, item by item (render/draw_items.h), in the canvas' CSS pixels:
// the page's window.farmcrowd.drawItems() reads it, so layout rules can be checked in a browser.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fc_draw_items() {
  web::Host& h = *web::g_host;
  std::vector<render::DrawItem> items = render::listDrawItems(h.world, h.renderer.text);
  for (render::DrawItem& i : items) {
    const eng::Vec2 from = h.gameToCss({i.rect.x, i.rect.y}), to = h.gameToCss({i.rect.z, i.rect.w});
    i.rect = {from.x, from.y, to.x, to.y};
    i.lineHeight = h.gameToCss({0, i.lineHeight}).y - h.gameToCss({0, 0}).y;
  }
  static std::string json;  // the page copies it out before the next call
  json = render::drawItemsJson(items);
  return json.c_str();
}

// Plays seconds of game time at once, undrawn, in frames of a 60th of a second, with the input
// as it stands: for tests (a match to its end panel in a few seconds) and for trying a late
// moment of a match while debugging. window.farmcrowd.fastForward(seconds) calls it.
extern "C" EMSCRIPTEN_KEEPALIVE void fc_fast_forward(float seconds) {
  web::Host& h = *web::g_host;
  const std::function<void()> draw = std::exchange(h.world.onDraw, nullptr);
  for (float t = 0; t < seconds; t += web::kFixedFrame) {
    h.world.frame(web::kFixedFrame);
    h.mixer.update();
  }
  h.world.onDraw = draw;
}

// The page went hidden (0) or was shown again (1). Each store write is already with the
// browser, so hiding has nothing left to flush.
extern "C" EMSCRIPTEN_KEEPALIVE void fc_page_visibility(int visible) {
  web::Host& h = *web::g_host;
  h.hidden = !visible;
  h.lastMs = 0;       // the time away is no game time
  h.lastFrameMs = 0;  // nor a slow frame
  std::printf("web: page %s\n", visible ? "shown" : "hidden");
  h.report();
}
