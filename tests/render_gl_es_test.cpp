// The renderer on an OpenGL ES 3.0 context (SDL's offscreen window, software GL): the shaders
// take the ES header swap and the showcase draws what its draw list says.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/showcase_scene.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/screenshot.h"

namespace {

struct EsContext {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  bool open(int width, int height) {
    // The offscreen driver needs no display; it is read only when video starts.
    const bool hadDriver = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!hadDriver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hadDriver) unsetenv("SDL_VIDEODRIVER");
    if (!started) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("es", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    return context != nullptr;
  }
  ~EsContext() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

TEST(RenderGlEs, ShowcaseDrawsOnAnEsContextAsListed) {
  EsContext es;
  if (!es.open(540, 960)) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << SDL_GetError();
  eng::World world;
  world.addScene("showcase", {content::buildShowcase, {}});
  world.loadScene("showcase");
  world.frame(0);
  {
    desktop::GlRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.init(error, desktop::kEsHeader)) << error;
    const desktop::ViewRect view{{0, 0}, {540, 960}};
    desktop::RenderStats stats;
    world.onDraw = [&] { stats = renderer.draw(world, view); };
    for (int f = 0; f < 10; ++f) world.frame(1.0f / 60);
    world.onDraw = nullptr;

    desktop::GlyphAtlas atlas;
    ASSERT_TRUE(atlas.open(desktop::kDefaultFont, error)) << error;
    desktop::TextLayoutCache text(atlas);
    desktop::DrawListBuilder builder(text);
    desktop::DrawList list;
    builder.build(world, *world.mainCamera(), list);
    EXPECT_EQ(stats.drawCalls, int(list.shadowCasters.size() + list.opaque.size() + list.sorted.size()));
    EXPECT_EQ(stats.instances, list.instances);
    EXPECT_EQ(stats.labels, 6);

    const desktop::RgbImage image = desktop::readView(view);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
      colours.insert(uint32_t(image.rgb[i]) << 16 | uint32_t(image.rgb[i + 1]) << 8 | image.rgb[i + 2]);
    EXPECT_GT(colours.size(), 2000u);
  }
}

}  // namespace
