// The renderer on an OpenGL ES 3.0 context (SDL's offscreen window, software GL): the shaders
// take the ES header swap and the showcase draws what its draw list says.
#include <gtest/gtest.h>

#include <set>

#include "content/showcase_scene.h"
#include "es_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/screenshot.h"

namespace {

TEST(RenderGlEs, ShowcaseDrawsOnAnEsContextAsListed) {
  EsContext es;
  // Without an ES 3.0 context the test is skipped, not failed, so a machine that has none still
  // passes the suite.
  if (!es.open(540, 960)) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << SDL_GetError();
  eng::World world;
  world.addScene("showcase", {content::buildShowcase, {}});
  world.loadScene("showcase");
  world.frame(0);
  {
    // The inner block destroys the renderer while es is still open, because its GL objects can
    // only be released in a live context.
    render::GlRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.init(error, render::kEsHeader)) << error;
    const render::ViewRect view{{0, 0}, {540, 960}};
    render::RenderStats stats;
    // The callback holds references to this block's locals, while world outlives the block, so it
    // is cleared after the loop. Each draw overwrites stats, leaving the tenth frame's counts.
    world.onDraw = [&] { stats = renderer.draw(world, view); };
    for (int f = 0; f < 10; ++f) world.frame(1.0f / 60);
    world.onDraw = nullptr;

    render::GlyphAtlas atlas;
    ASSERT_TRUE(atlas.open(render::defaultFonts(), error)) << error;
    render::TextLayoutCache text(atlas);
    render::DrawListBuilder builder(text);
    render::DrawList list;
    // The world isn't stepped after that last draw, so a list built now describes the same moment
    // and its counts must match exactly.
    builder.build(world, *world.mainCamera(), list);
    EXPECT_EQ(stats.drawCalls, list.draws());
    EXPECT_EQ(stats.instances, list.instances);
    EXPECT_EQ(stats.labels, 6);

    const render::RgbImage image = render::readView(view);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
      colours.insert(uint32_t(image.rgb[i]) << 16 | uint32_t(image.rgb[i + 1]) << 8 | image.rgb[i + 2]);
    EXPECT_GT(colours.size(), 2000u);
  }
}

}  // namespace
