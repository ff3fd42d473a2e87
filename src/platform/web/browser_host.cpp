#include "platform/web/browser_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/game_object.h"
#include "platform/gl/gl_renderer.h"
#include "platform/locale_language.h"
#include "platform/session_limits.h"
#include "platform/web/browser_input.h"

extern "C" {
void fc_audio_start();
void fc_page_start();
}

namespace web {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kFont = "/font.ttf";  // where the language's font is fetched to
constexpr float kSlowFrame = 1 / 30.0f;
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
  float pixelRatio = 1;
  eng::Vec2 game{0}, css{0}, framebuffer{0};
  int slowFrames = 0, checkedFrames = 0;
  float checkedSeconds = 0;
  bool firstFrame = true;
  double lastReportMs = 0;

  Host(eng::World& w, BrowserOptions o) : world(w), options(std::move(o)) {}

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
    const eng::Vec2 now = cssSize();
    const eng::Vec2 pixels = glm::round(now * pixelRatio);
    if (now == css && pixels == framebuffer) return;
    css = now;
    framebuffer = pixels;
    // The game view is the whole canvas, in CSS pixels: the interface follows its shape.
    game = css;
    world.screenSize = game;
    emscripten_set_canvas_element_size(kCanvas, int(pixels.x), int(pixels.y));
    input.setMapping(css, game);
  }

  // Software rendering (and slow phones) get fewer pixels rather than fewer frames.
  void adaptPixelRatio(float dt) {
    slowFrames += dt > kSlowFrame;
    ++checkedFrames;
    if ((checkedSeconds += dt) < kSecondsPerCheck) return;
    if (slowFrames > checkedFrames / 2 && pixelRatio > 1) {
      pixelRatio = std::max(1.0f, pixelRatio - 0.5f);
      std::printf("web: frames are slow; pixel ratio now %.1f\n", pixelRatio);
    }
    slowFrames = checkedFrames = 0;
    checkedSeconds = 0;
  }

  void frame(double nowMs) {
    fit();
    if (hidden) return;
    const float dt =
        lastMs > 0 ? std::clamp(float((nowMs - lastMs) / 1000), 0.0f, eng::session::kLongestFrame) : 0;
    lastMs = nowMs;
    world.frame(dt);
    mixer.update();
    if (firstFrame) std::printf("web: first frame\n");
    firstFrame = false;
    if (nowMs - lastReportMs >= 1000) {
      lastReportMs = nowMs;
      report();
    }
    if (dt > 0) adaptPixelRatio(dt);
  }
};

Host* g_host = nullptr;

EM_BOOL onAnimationFrame(double nowMs, void*) {
  g_host->frame(nowMs);
  return EM_TRUE;
}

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
  h.fit();
  h.input.listen(kCanvas);
  h.world.onDraw = [&h] {
    const render::ViewRect view = render::letterbox(h.framebuffer, h.game);
    h.renderer.clearAll(h.framebuffer);
    h.renderer.draw(h.world, view);
    h.renderer.drawScreen(h.world, view, "");
  };
  fc_page_start();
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
  const render::ViewRect view = render::letterbox(h.css, h.game);
  const eng::Vec2 css(view.origin.x + p->x / h.game.x * view.size.x,
                      h.css.y - (view.origin.y + p->y / h.game.y * view.size.y));
  std::printf("{\"kind\":\"locate\",\"name\":\"%s\",\"found\":true,\"x\":%.1f,\"y\":%.1f}\n", name, css.x,
              css.y);
}

// The page went hidden (0) or was shown again (1). Each store write is already with the
// browser, so hiding has nothing left to flush.
extern "C" EMSCRIPTEN_KEEPALIVE void fc_page_visibility(int visible) {
  web::Host& h = *web::g_host;
  h.hidden = !visible;
  h.lastMs = 0;  // the time away is no game time
  std::printf("web: page %s\n", visible ? "shown" : "hidden");
  h.report();
}
