// What the GL renderer puts on screen, read back pixel by pixel from a small ES 3.0 view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "es_context.h"
#include "platform/camera.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/screenshot.h"

namespace {

using eng::Color;
using eng::Ref;
using eng::Vec3;

constexpr int kWidth = 90, kHeight = 160;

std::shared_ptr<eng::Image> white() {
  auto i = std::make_shared<eng::Image>();
  i->width = i->height = 2;
  i->rgba.assign(16, 255);
  return i;
}

// A box of the given half sizes on its object's origin (6 faces, normals out).
std::shared_ptr<eng::Mesh> box(Vec3 half) {
  auto m = std::make_shared<eng::Mesh>();
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      u[(axis + 1) % 3] = half[(axis + 1) % 3];
      v[(axis + 2) % 3] = half[(axis + 2) % 3];
      const Vec3 c = n * half[axis];
      const auto base = uint32_t(m->vertices.size());
      for (Vec3 p : {c - u - v, c + u - v, c + u + v, c - u + v}) m->vertices.push_back({p, n});
      m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  m->computeBounds();
  return m;
}

struct GlPixels : ::testing::Test {
  EsContext es;
  eng::World world;
  std::unique_ptr<render::GlRenderer> renderer;
  eng::Camera* camera = nullptr;
  render::RgbImage image;
  render::RenderStats stats;  // the last draw's

  void SetUp() override {
    if (!es.open(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << SDL_GetError();
    renderer = std::make_unique<render::GlRenderer>();
    std::string error;
    ASSERT_TRUE(renderer->init(error, render::kEsHeader)) << error;
    world.screenSize = {kWidth, kHeight};
    camera = world.create("camera")->add<eng::Camera>();
    camera->background = Color(0, 0, 0, 1);
  }
  void TearDown() override { renderer.reset(); }  // while the context lives

  eng::SpriteRenderer* sprite(Vec3 at, Color color, int order = 0) {
    Ref o = world.create("sprite");
    o->setPosition(at);
    auto* s = o->add<eng::SpriteRenderer>();
    s->sprite = white();
    s->size = {2, 2};
    s->color = color;
    s->order = order;
    return s;
  }
  void draw() {
    world.frame(0);
    const render::ViewRect view{{0, 0}, {kWidth, kHeight}};
    stats = renderer->draw(world, view);
    renderer->drawScreen(world, view, "");
    image = render::readView(view);
  }
  // The colour where a world point shows (screen points count from the bottom).
  Vec3 at(Vec3 world) const {
    const auto p = camera->worldToScreen(world, {kWidth, kHeight});
    return atPixel(p ? *p : eng::Vec2(-1));
  }
  Vec3 atPixel(eng::Vec2 p) const {
    const size_t i = (size_t(kHeight - 1 - int(p.y)) * kWidth + size_t(p.x)) * 3;
    return Vec3(image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]) / 255.0f;
  }
};

MATCHER_P(Near, colour, "") {
  *result_listener << "is " << arg.r << " " << arg.g << " " << arg.b;
  return glm::length(arg - colour) < 0.08f;
}

TEST_F(GlPixels, HigherOrderDrawsOnTopWhateverTheDistance) {
  auto* farRed = sprite(Vec3(0, 0, 6), Color(1, 0, 0, 1), 1);
  auto* nearBlue = sprite(Vec3(0, 0, 4), Color(0, 0, 1, 1), 0);
  draw();
  EXPECT_THAT(at(Vec3(0, 0, 5)), Near(Vec3(1, 0, 0)));
  farRed->order = 0;
  nearBlue->order = 1;
  draw();
  EXPECT_THAT(at(Vec3(0, 0, 5)), Near(Vec3(0, 0, 1)));
}

TEST_F(GlPixels, FillCutsSpritesAlongTheirMethod) {
  struct Case {
    eng::FillMethod method;
    float amount;
    Vec3 in, out;  // points on the sprite (2 x 2 at z = 5) inside and past the fill
  };
  const Case cases[] = {
      {eng::FillMethod::Horizontal, 0.5f, {-0.5f, 0, 5}, {0.5f, 0, 5}},
      {eng::FillMethod::Vertical, 0.5f, {0, -0.5f, 5}, {0, 0.5f, 5}},
      {eng::FillMethod::Radial360, 0.3f, {0.4f, 0.5f, 5}, {0.5f, -0.4f, 5}},  // clockwise from the top
      {eng::FillMethod::Radial360, 0.8f, {-0.5f, -0.4f, 5}, {-0.4f, 0.5f, 5}},
  };
  auto* s = sprite(Vec3(0, 0, 5), Color(0, 1, 0, 1));
  for (const Case& c : cases) {
    s->fillMethod = c.method;
    s->fillAmount = c.amount;
    draw();
    EXPECT_THAT(at(c.in), Near(Vec3(0, 1, 0))) << int(c.method) << " " << c.amount;
    EXPECT_THAT(at(c.out), Near(Vec3(0))) << int(c.method) << " " << c.amount;
  }
}

TEST_F(GlPixels, LabelsDrawInTheirColourOverTheirPanel) {
  sprite(Vec3(0, 0, 5), Color(0, 0, 1, 1), 0);
  Ref l = world.create("label");
  l->setPosition(Vec3(0, 0, 5));
  auto* t = l->add<eng::TextLabel>();
  t->text = "■■";
  t->size = 1;
  t->color = Color(1, 1, 0, 1);
  t->order = 1;
  draw();
  int yellow = 0;
  for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
    yellow += image.rgb[i] > 230 && image.rgb[i + 1] > 230 && image.rgb[i + 2] < 30;
  EXPECT_GT(yellow, 100);
  EXPECT_THAT(at(Vec3(0, 0.9f, 5)), Near(Vec3(0, 0, 1))) << "the panel shows above the line";
}

TEST_F(GlPixels, ScreenCirclesDrawOverTheSceneAtTheirPixels) {
  sprite(Vec3(0, 0, 5), Color(0, 0, 1, 1));
  Ref knob = world.create("stick");
  knob->setPosition(Vec3(45, 80, 0));
  auto* c = knob->add<eng::ScreenCircle>();
  c->radius = 10;
  c->color = Color(1, 1, 1, 1);
  draw();
  EXPECT_THAT(atPixel({45, 80}), Near(Vec3(1)));
  EXPECT_THAT(atPixel({45, 95}), Near(Vec3(0, 0, 1)));
}

// A grey ground seen from above and a red unlit block over it, lit from up the screen.
eng::GameObject* blockOverGround(eng::World& world, eng::Camera& camera) {
  camera.gameObject().setPosition(Vec3(0, 8, 0));
  camera.gameObject().setEulerAngles(Vec3(90, 0, 0));  // looking straight down, +z up the screen
  Ref sun = world.create("sun");
  sun->setEulerAngles(Vec3(50, 0, 0));  // down and towards +z: shadows fall up the screen
  auto* light = sun->add<eng::Light>();
  light->ambient = Color(0.4f, 0.4f, 0.4f, 1);
  auto grey = std::make_shared<eng::Material>(eng::Material{"ground", Color(0.8f, 0.8f, 0.8f, 1)});
  Ref ground = world.create("ground");
  auto* g = ground->add<eng::MeshRenderer>();
  g->mesh = box(Vec3(6, 0.05f, 6));
  g->materials = {grey};
  Ref block = world.create("block");
  block->setPosition(Vec3(0, 1.5f, -1));
  auto* b = block->add<eng::MeshRenderer>();
  b->mesh = box(Vec3(0.5f));
  b->materials = {std::make_shared<eng::Material>(eng::Material{"red", Color(1, 0, 0, 1), 1})};  // unlit
  return block.get();
}

TEST_F(GlPixels, MeshesTakeMaterialColoursAndCastShadows) {
  blockOverGround(world, *camera);
  draw();
  EXPECT_THAT(at(Vec3(0, 2, -1)), Near(Vec3(1, 0, 0)));
  const Vec3 shadowed = at(Vec3(0, 0.05f, 0.4f)), lit = at(Vec3(0, 0.05f, -2.5f));
  EXPECT_GT(lit.g, shadowed.g * 1.5f) << "lit " << lit.g << " shadowed " << shadowed.g;
  EXPECT_NEAR(shadowed.g, 0.8f * 0.4f, 0.06f) << "shadow leaves the ambient light";
}

// Scenery that stands still is kept on the GPU from frame to frame: it must look as it did
// while baked every frame, in each camera, let go of what moves again, and show what moves
// beside it in the same draws.
TEST_F(GlPixels, AStillSceneLooksAsItDidAndWhatMovesLeavesIt) {
  eng::GameObject* block = blockOverGround(world, *camera);
  auto* corner = world.create("corner camera")->add<eng::Camera>();  // a second list of its own
  corner->viewport = {0, 0, 0.3f, 0.3f};
  corner->gameObject().setPosition(Vec3(0, 8, 0));
  corner->gameObject().setEulerAngles(Vec3(90, 0, 0));
  draw();
  const std::vector<uint8_t> moving = image.rgb;
  for (int i = 0; i < render::StillBake::kStillFrames; ++i) draw();
  EXPECT_TRUE(image.rgb == moving);
  block->setPosition(Vec3(0, 1.5f, 2));
  draw();
  EXPECT_THAT(at(Vec3(0, 2, 2)), Near(Vec3(1, 0, 0)));
  EXPECT_THAT(at(Vec3(0, 2, -1)), testing::Not(Near(Vec3(1, 0, 0))));
  for (int i = 0; i <= render::StillBake::kStillFrames; ++i) draw();  // still again, where it now stands
  EXPECT_THAT(at(Vec3(0, 2, 2)), Near(Vec3(1, 0, 0)));
  EXPECT_THAT(at(Vec3(0, 2, -1)), testing::Not(Near(Vec3(1, 0, 0))));

  // A bigger mover comes in while the rest stands still: the moving part outgrows its room.
  Ref mover = world.create("mover");
  auto* m = mover->add<eng::MeshRenderer>();
  m->mesh = box(Vec3(0.8f));
  m->materials = {std::make_shared<eng::Material>(eng::Material{"green", Color(0, 1, 0, 1), 1})};  // unlit
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    mover->setPosition(Vec3(x, 1.5f, 0));
    draw();
    EXPECT_THAT(at(Vec3(x, 2.3f, 0)), Near(Vec3(0, 1, 0))) << "at " << x;
    EXPECT_THAT(at(Vec3(0, 2, 2)), Near(Vec3(1, 0, 0))) << "with the mover at " << x;
  }
  EXPECT_THAT(at(Vec3(-1, 2.3f, 0)), testing::Not(Near(Vec3(0, 1, 0))));
  EXPECT_EQ(stats.drawCalls, 4);  // each camera: its still and moving parts in one draw a pass
}

// Slow frames draw the opaque scene into a smaller target: stretched over the view it keeps its
// colours and its depth, and the sprites drawn after it stay sharp and hidden behind it.
TEST_F(GlPixels, ASmallerSceneTargetKeepsDepthAndSharpSprites) {
  Ref block = world.create("block");
  block->setPosition(Vec3(-1, 0, 5));
  auto* b = block->add<eng::MeshRenderer>();
  b->mesh = box(Vec3(1, 1, 0.5f));
  b->materials = {std::make_shared<eng::Material>(eng::Material{"red", Color(1, 0, 0, 1), 1})};  // unlit
  sprite(Vec3(-1, 0, 7), Color(0, 1, 0, 1));  // behind the block
  sprite(Vec3(1.5f, 0, 5), Color(0, 0, 1, 1));
  renderer->sceneScale = 0.5f;
  draw();
  EXPECT_THAT(at(Vec3(-1, 0, 4.5f)), Near(Vec3(1, 0, 0)));
  EXPECT_THAT(at(Vec3(-1, 0.5f, 4.5f)), Near(Vec3(1, 0, 0))) << "the sprite behind stays hidden";
  EXPECT_THAT(at(Vec3(1.5f, 0, 5)), Near(Vec3(0, 0, 1)));
  // The sprite's left edge, a pixel either side: full colour, then the black background, as
  // only a full-resolution sprite can be.
  const eng::Vec2 edge = *camera->worldToScreen(Vec3(0.5f, 0, 5), {kWidth, kHeight});
  EXPECT_THAT(atPixel({std::round(edge.x) + 1, edge.y}), Near(Vec3(0, 0, 1)));
  EXPECT_THAT(atPixel({std::round(edge.x) - 2, edge.y}), Near(Vec3(0)));
}

}  // namespace
