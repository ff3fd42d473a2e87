// What the renderer lists for one camera: batching, sorting, culling and what each component adds.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/draw_layer.h"
#include "platform/render/draw_list.h"
#include "platform/render/motion_pose.h"
#include "platform/world.h"

namespace {

using eng::Ref;
using eng::Vec3;

std::shared_ptr<eng::Mesh> twoSlotMesh() {
  auto m = std::make_shared<eng::Mesh>();
  for (Vec3 p : {Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 0.5f)})
    m->vertices.push_back({p});
  m->indices = {0, 1, 2, 0, 2, 3};
  m->submeshes = {{0, 3}, {3, 3}};
  m->computeBounds();
  return m;
}

struct DrawListTest : ::testing::Test {
  eng::World world;
  render::GlyphAtlas atlas;
  render::TextLayoutCache text{atlas};
  render::DrawListBuilder builder{text};
  render::DrawList list;
  eng::Camera* camera = nullptr;
  std::shared_ptr<eng::Mesh> mesh = twoSlotMesh();
  eng::MaterialRef red = std::make_shared<eng::Material>(eng::Material{"red", {1, 0, 0, 1}});
  eng::MaterialRef blue = std::make_shared<eng::Material>(eng::Material{"blue", {0, 0, 1, 1}});

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(atlas.open(render::defaultFonts(), error)) << error;
    Ref cam = world.create("camera");
    cam->setPosition(Vec3(0, 0, -10));
    camera = cam->add<eng::Camera>();
  }
  eng::MeshRenderer* meshAt(Vec3 at, std::vector<eng::MaterialRef> mats) {
    Ref o = world.create("mesh");
    o->setPosition(at);
    auto* r = o->add<eng::MeshRenderer>();
    r->mesh = mesh;
    r->materials = std::move(mats);
    return r;
  }
  eng::SpriteRenderer* spriteAt(Vec3 at, int order, eng::SpriteRef image) {
    Ref o = world.create("sprite");
    o->setPosition(at);
    auto* s = o->add<eng::SpriteRenderer>();
    s->sprite = std::move(image);
    s->order = order;
    return s;
  }
  void build() { builder.build(world, *camera, list); }
};

auto image() {
  auto i = std::make_shared<eng::Image>();
  i->width = i->height = 1;
  i->rgba = {255, 255, 255, 255};
  return i;
}

TEST_F(DrawListTest, ObjectsOfOneMeshInAnyMaterialsBecomeOneBatch) {
  // Two slots of 25 triangles each: 300 of them are more than the baker takes.
  const auto base = mesh;
  mesh = std::make_shared<eng::Mesh>(*base);
  mesh->indices.clear();
  for (int slot = 0; slot < 2; ++slot)
    for (int copy = 0; copy < 25; ++copy)
      mesh->indices.insert(mesh->indices.end(), base->indices.begin() + slot * 3,
                           base->indices.begin() + slot * 3 + 3);
  mesh->submeshes = {{0, 75}, {75, 75}};
  constexpr int kMany = 300;
  for (int i = 0; i < kMany; ++i) meshAt(Vec3(float(i % 20) - 10, float(i / 20) - 7, 40), {red, blue});
  meshAt(Vec3(0, 0, 5), {blue});  // second slot missing: drawn in white
  build();
  ASSERT_EQ(list.opaque.size(), 1u);
  const render::MeshBatch& b = list.opaque[0];
  ASSERT_EQ(b.instances.size(), size_t(kMany + 1));
  EXPECT_EQ(b.instances[0].colors[0], red->color);
  EXPECT_EQ(b.instances[0].colors[1], blue->color);
  EXPECT_EQ(b.instances[0].colors[2], render::kHiddenSlot);  // the mesh has two slots
  EXPECT_EQ(b.instances[kMany].colors[0], blue->color);
  EXPECT_EQ(b.instances[kMany].colors[1], eng::Color(1));
  EXPECT_EQ(list.instances, 2 * (kMany + 1));
  ASSERT_EQ(list.shadowCasters.size(), 1u);  // the shadow pass draws whole meshes, slots together
  EXPECT_EQ(list.shadowCasters[0].models.size(), size_t(kMany + 1));
  EXPECT_TRUE(list.baked.empty());
  EXPECT_EQ(list.draws(), 2);
}

// Lists are refilled build after build, batches baked away and all: what a later build lists
// is what a fresh builder lists for the same world.
TEST_F(DrawListTest, ARebuiltListEqualsAFreshOne) {
  const auto small = mesh;
  mesh = std::make_shared<eng::Mesh>(*small);  // more triangles than the baker takes in bulk
  for (int copy = 0; copy < 40; ++copy) mesh->indices.insert(mesh->indices.end(), {0, 1, 2});
  mesh->submeshes = {{0, 123}, {123, 3}};
  std::vector<eng::MeshRenderer*> many;
  for (int i = 0; i < 60; ++i)
    many.push_back(meshAt(Vec3(float(i % 10) - 5, float(i / 10) - 3, 30), {red, blue}));
  mesh = small;
  meshAt(Vec3(0, 0, 5), {red, blue});  // baked: its batch is dropped from the list
  build();
  ASSERT_FALSE(list.opaque.empty());
  for (size_t i = 0; i < many.size(); i += 2) many[i]->gameObject().setActive(false);
  meshAt(Vec3(2, 0, 5), {blue});
  build();
  render::DrawListBuilder fresh{text};
  render::DrawList expected;
  fresh.build(world, *camera, expected);
  ASSERT_EQ(list.opaque.size(), expected.opaque.size());
  for (size_t b = 0; b < list.opaque.size(); ++b) {
    EXPECT_EQ(list.opaque[b].mesh, expected.opaque[b].mesh);
    EXPECT_EQ(list.opaque[b].firstSlot, expected.opaque[b].firstSlot);
    ASSERT_EQ(list.opaque[b].instances.size(), expected.opaque[b].instances.size());
    for (size_t i = 0; i < list.opaque[b].instances.size(); ++i)
      EXPECT_EQ(list.opaque[b].instances[i].model, expected.opaque[b].instances[i].model);
  }
  ASSERT_EQ(list.shadowCasters.size(), expected.shadowCasters.size());
  for (size_t b = 0; b < list.shadowCasters.size(); ++b)
    EXPECT_EQ(list.shadowCasters[b].models, expected.shadowCasters[b].models);
  EXPECT_EQ(list.baked.size(), expected.baked.size());
  EXPECT_EQ(list.instances, expected.instances);
}

TEST_F(DrawListTest, MeshesWithFewInstancesAreBakedIntoOneDrawOpenOnesBothWaysRound) {
  meshAt(Vec3(0, 0, 5), {red, blue});
  meshAt(Vec3(1, 0, 5), {red, std::make_shared<eng::Material>(eng::Material{"lamp", {1, 1, 0, 1}, 1})});
  build();
  EXPECT_TRUE(list.opaque.empty());
  EXPECT_TRUE(list.shadowCasters.empty());
  // Two objects of two open triangles, each drawn both ways round in colour; shadows are drawn
  // without culling, so once.
  ASSERT_EQ(list.baked.size(), 2u * 2 * 2 * 3);
  ASSERT_EQ(list.bakedShadows.size(), 2u * 2 * 3);
  EXPECT_EQ(list.bakedSlots, 4);
  const render::GpuVertex& first = list.baked[0];
  EXPECT_EQ(first.position, Vec3(-0.5f, 0, 5));  // in the world
  EXPECT_EQ(first.color, red->color);
  EXPECT_EQ(list.baked[6].color, blue->color);                // the second slot's triangle
  EXPECT_EQ(list.baked[18].emission, 1);                      // the lamp glows
  EXPECT_EQ(list.baked[1].position, list.baked[5].position);  // the same triangle the other way round
  EXPECT_EQ(list.draws(), 2);                                 // one colour draw, one shadow draw
}

// What stands still for kStillFrames builds is baked once into the list's still part; what
// moves is baked every build, apart from it, and each pass still draws both in one call.
TEST_F(DrawListTest, BakedInstancesThatStandStillAreBakedOnceApartFromWhatMoves) {
  meshAt(Vec3(0, 0, 5), {red});
  auto* mover = meshAt(Vec3(1, 0, 5), {red});
  build();
  const std::vector<render::GpuVertex> first = list.baked;
  const std::vector<eng::Vec3> shadows = list.bakedShadows;
  for (int i = 0; i < render::StillBake::kStillFrames; ++i) {
    EXPECT_EQ(list.baked.size(), first.size()) << "still after " << i << " builds";
    build();
  }
  EXPECT_TRUE(list.baked.empty());
  ASSERT_EQ(list.still.vertices.size(), first.size());
  EXPECT_EQ(list.still.shadows, shadows);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(list.still.vertices[i].position, first[i].position);
  EXPECT_EQ(list.bakedSlots, 4);
  EXPECT_EQ(list.draws(), 2);
  const uint64_t version = list.still.version;
  build();
  EXPECT_EQ(list.still.version, version);  // nothing to bake or upload again

  mover->gameObject().setPosition(Vec3(2, 0, 5));
  build();
  EXPECT_NE(list.still.version, version);
  EXPECT_EQ(list.still.vertices.size(), first.size() / 2);  // the one that stayed
  EXPECT_EQ(list.baked.size(), first.size() / 2);           // the one that moved
  EXPECT_EQ(list.baked[0].position, Vec3(1.5f, 0, 5));
  EXPECT_EQ(list.bakedSlots, 4);
  EXPECT_EQ(list.draws(), 2);
}

// Meshes with many indices that move are drawn instanced (their shadows still baked); once still
// they are baked too, and when one of them moves again only that one is baked every build.
TEST_F(DrawListTest, ManyMovingIndicesAreInstancedUntilTheyStandStill) {
  auto big = std::make_shared<eng::Mesh>(*mesh);
  while (big->indices.size() * 2 <= render::MeshBaker::kMovingBudget)
    big->indices.insert(big->indices.end(), {0, 1, 2});
  big->submeshes = {{0, uint32_t(big->indices.size())}};
  mesh = big;
  meshAt(Vec3(0, 0, 5), {red});
  auto* mover = meshAt(Vec3(1, 0, 5), {red});
  build();
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].instances.size(), 2u);
  EXPECT_TRUE(list.baked.empty());
  EXPECT_TRUE(list.shadowCasters.empty());
  EXPECT_FALSE(list.bakedShadows.empty());
  for (int i = 0; i < render::StillBake::kStillFrames; ++i) build();
  EXPECT_TRUE(list.opaque.empty());
  EXPECT_TRUE(list.shadowCasters.empty());
  const size_t still = list.still.vertices.size();
  EXPECT_GT(still, 0u);
  mover->gameObject().setPosition(Vec3(2, 0, 5));
  build();
  EXPECT_TRUE(list.opaque.empty());
  EXPECT_EQ(list.still.vertices.size(), still / 2);
  EXPECT_EQ(list.baked.size(), still / 2);
  EXPECT_EQ(list.draws(), 2);
}

TEST_F(DrawListTest, ObjectsOutOfViewHiddenOrDisabledAreNotListed) {
  meshAt(Vec3(0, 0, 5), {red});
  meshAt(Vec3(0, 0, -20), {red});   // behind the camera
  meshAt(Vec3(0, 9999, 0), {red});  // parked far away, as the game hides things
  meshAt(Vec3(1, 0, 5), {red})->setEnabled(false);
  meshAt(Vec3(2, 0, 5), {red})->gameObject().setActive(false);
  build();
  EXPECT_EQ(list.bakedSlots, 2);             // its slots: red and the missing one in white
  EXPECT_EQ(list.baked.size(), 2u * 2 * 3);  // one object of two open triangles
}

TEST_F(DrawListTest, CastersWhoseShadowCannotReachTheViewAreLeftOut) {
  world.create("sun")->setEulerAngles(Vec3(90, 0, 0));  // straight down
  world.find("sun")->add<eng::Light>();
  meshAt(Vec3(0, 0, 5), {red});   // in view: a receiver down to y = 0
  meshAt(Vec3(0, 12, 8), {red});  // above the view, its shadow falls into it
  meshAt(Vec3(12, 0, 5), {red});  // beside the view, its shadow stays beside it
  builder.shadowDistance = 60;
  build();
  ASSERT_EQ(list.shadowCasters.size(), 0u);         // baked: few instances
  EXPECT_EQ(list.bakedShadows.size(), 2u * 2 * 3);  // two casters
  for (const Vec3& p : list.bakedShadows) EXPECT_LT(p.x, 1);
}

TEST_F(DrawListTest, TransparentItemsGoByOrderThenFarToNearAndNeighboursMerge) {
  auto picture = image();
  auto* nearLow = spriteAt(Vec3(0, 0, 2), 0, picture);
  auto* farLow = spriteAt(Vec3(0, 0, 8), 0, picture);
  spriteAt(Vec3(0, 0, 1), 5, image());  // another picture, on the same sprite page
  auto large = std::make_shared<eng::Image>();
  large->width = large->height = render::SpriteAtlas::kLargest + 1;
  large->rgba.assign(size_t(large->width * large->height) * 4, 255);
  spriteAt(Vec3(0, 0, 0.5f), 6, large);  // too large for the page: its own texture
  auto* glass =
      meshAt(Vec3(0, 0, 4), {std::make_shared<eng::Material>(eng::Material{"glass", {1, 1, 1, 0.5f}})});
  glass->materials.push_back(red);  // its second slot is opaque
  build();
  ASSERT_EQ(list.sorted.size(), 4u);
  EXPECT_FALSE(list.sorted[0].isMesh);  // far sprite at order 0
  EXPECT_TRUE(list.sorted[1].isMesh);   // the glass between the two sprites
  EXPECT_EQ(list.sorted[1].instance.colors[0].a, 0.5f);
  EXPECT_EQ(list.sorted[1].instance.colors[1], render::kHiddenSlot);  // drawn with the opaque ones
  EXPECT_EQ(list.sorted[2].count, 2u);  // the near sprite and the one above it, both on the page
  EXPECT_EQ(list.sorted[2].image, nullptr);
  EXPECT_EQ(list.sorted[3].image, large);
  EXPECT_EQ(list.bakedSlots, 1);
  // Without the glass in between, the page's sprites are one draw.
  glass->setEnabled(false);
  build();
  ASSERT_EQ(list.sorted.size(), 2u);
  EXPECT_EQ(list.sorted[0].count, 3u);
  EXPECT_EQ(list.sortedQuads[list.sorted[0].first].model[3].z, farLow->gameObject().position().z);
  EXPECT_EQ(list.sortedQuads[list.sorted[0].first + 1].model[3].z, nearLow->gameObject().position().z);
  // Page pictures sample their own cell.
  const eng::Vec4 uv = list.sortedQuads[list.sorted[0].first].uv;
  EXPECT_GT(uv.z, uv.x);
  EXPECT_LT(uv.z - uv.x, 0.01f);
}

// A page label of a high order behind a pop-up of order 0: the pop-up's layer draws whole over
// it; a layer beside it with a higher order goes on top; the listed items say so.
TEST_F(DrawListTest, LayersDrawWholeOverWhatLiesBeneathThem) {
  auto picture = image();
  auto* page = spriteAt(Vec3(0, 0, 5), 50, picture);
  Ref popUp = world.create("popUp");
  popUp->add<eng::DrawLayer>();
  auto* backdrop = spriteAt(Vec3(0, 0, 3), 0, picture);
  backdrop->gameObject().setParent(popUp);
  auto* caption = spriteAt(Vec3(0, 0, 2), 1, picture);
  caption->gameObject().setParent(popUp);
  Ref tip = world.create("tip");
  tip->add<eng::DrawLayer>()->order = 10;
  spriteAt(Vec3(0, 0, 4), 0, image())->gameObject().setParent(tip);
  std::vector<render::DrawItem> items;
  builder.items = &items;
  build();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].object, &page->gameObject());
  EXPECT_EQ(items[1].object, &backdrop->gameObject());
  EXPECT_EQ(items[2].object, &caption->gameObject());
  EXPECT_EQ(items[3].object->parent().get(), tip.get());
  EXPECT_EQ(items[0].layer, 0u);
  EXPECT_LT(items[1].layer, items[3].layer);
  EXPECT_TRUE(items[1].sorted);
  // Pictures share one sprite page, so the layers still merge into one draw, in layer order.
  ASSERT_EQ(list.sorted.size(), 1u);
  EXPECT_EQ(list.sorted[0].count, 4u);
  // The rect is the sprite's square on the screen, origin top left.
  EXPECT_LT(items[0].rect.x, items[0].rect.z);
  EXPECT_LT(items[0].rect.y, items[0].rect.w);
}

TEST_F(DrawListTest, SpritesWithoutPictureOrFillDrawNothing) {
  spriteAt(Vec3(0, 0, 2), 0, nullptr);
  spriteAt(Vec3(0, 0, 2), 0, image())->fillAmount = 0;
  auto* half = spriteAt(Vec3(0, 0, 2), 0, image());
  half->fillMethod = eng::FillMethod::Radial360;
  half->fillAmount = 0.5f;
  build();
  ASSERT_EQ(list.sortedQuads.size(), 1u);
  EXPECT_EQ(list.sortedQuads[0].fill, eng::Vec4(3, 0.5f, float(render::QuadKind::Picture), 0));
}

TEST_F(DrawListTest, LabelsSlidersAndBurstsAddTheirQuads) {
  Ref l = world.create("label");
  l->setPosition(Vec3(0, 0, 3));
  l->add<eng::TextLabel>()->text = "暂无广告";
  world.create("empty")->add<eng::TextLabel>();  // no text, no label
  Ref s = world.create("slider");
  s->setPosition(Vec3(0, 1, 3));
  s->add<eng::Slider>()->value = 0.25f;
  Ref b = world.create("burst");
  b->setPosition(Vec3(0, -1, 3));
  auto* burst = b->add<eng::ParticleBurst>();  // plays on creation, at time 0
  build();
  EXPECT_EQ(list.labels, 1);
  // Four glyphs, the slider's back and fill, the burst's particles.
  EXPECT_EQ(list.sortedQuads.size(), 4u + 2u + size_t(burst->count));
  EXPECT_EQ(list.instances, 2 + burst->count);

  world.time.time = burst->lifetime + 0.01f;  // the burst is over
  build();
  EXPECT_EQ(list.sortedQuads.size(), 6u);
}

// A glyph quad's height on the target, in pixels, and the texels it is drawn from.
std::pair<float, float> pixelsAndTexels(const render::QuadInstance& q, const eng::Mat4& viewProjection,
                                        eng::Vec2 target) {
  const eng::Vec4 top = viewProjection * q.model * eng::Vec4(0, 0.5f, 0, 1);
  const eng::Vec4 bottom = viewProjection * q.model * eng::Vec4(0, -0.5f, 0, 1);
  const float pixels = std::abs(top.y / top.w - bottom.y / bottom.w) * 0.5f * target.y;
  return {pixels, (q.uv.w - q.uv.y) * float(render::GlyphAtlas::kSize)};
}

TEST_F(DrawListTest, GlyphsAreDrawnFromBitmapsAtLeastAsBigAsTheyShowOnTheTarget) {
  world.screenSize = {540, 960};
  Ref l = world.create("label");
  l->setPosition(Vec3(0, 0, 3));
  auto* label = l->add<eng::TextLabel>();
  label->text = "Hg暂";
  label->size = 0.3f;
  for (float ratio : {1.0f, 3.0f}) {
    builder.targetPixels = ratio;
    build();
    ASSERT_EQ(list.sortedQuads.size(), 3u);
    for (const render::QuadInstance& q : list.sortedQuads) {
      const auto [pixels, texels] = pixelsAndTexels(q, list.viewProjection, world.screenSize * ratio);
      EXPECT_GE(texels, pixels * 0.98f) << "at pixel ratio " << ratio;
      EXPECT_LE(texels, pixels * 1.6f) << "at pixel ratio " << ratio << ": not far bigger either";
    }
  }
}

TEST_F(DrawListTest, AnimationMovesTheDrawnObjectAndItsChildrenNotTheTransform) {
  auto* r = meshAt(Vec3(0, 0, 5), {red});
  auto* anim = r->gameObject().add<eng::Animation>();
  anim->motion = eng::Motion::Bob;
  Ref child = world.create("child", r->ref());
  child->setLocalPosition(Vec3(1, 0, 0));
  world.time.time = 0.25f;  // top of the bob
  const eng::Mat4 drawn = render::drawnLocalToWorld(r->gameObject(), world.time.time);
  EXPECT_GT(drawn[3].y, 0.05f);
  EXPECT_EQ(r->gameObject().position(), Vec3(0, 0, 5));
  EXPECT_FLOAT_EQ(render::drawnLocalToWorld(*child, world.time.time)[3].y, drawn[3].y);
  anim->setEnabled(false);
  EXPECT_EQ(render::drawnLocalToWorld(r->gameObject(), world.time.time)[3].y, 0);
}

// Above the highest motion the worked-out placement serves; below it each motion adds up.
TEST_F(DrawListTest, MotionsBelowATurnedParentMoveInItsSpace) {
  Ref holder = world.create("holder");
  holder->setPosition(Vec3(2, 0, 5));
  holder->setEulerAngles(Vec3(0, 0, 90));  // its up lies along the world's x
  Ref bobbing = world.create("bobbing", holder);
  bobbing->add<eng::Animation>()->motion = eng::Motion::Bob;
  Ref part = world.create("part", bobbing);
  part->setLocalPosition(Vec3(0, 1, 0));
  world.time.time = 0.25f;  // top of the bob
  const Vec3 bob = Vec3(render::motionPose(*bobbing->get<eng::Animation>(), 0.25f)[3]);
  EXPECT_GT(bob.y, 0.05f);
  const Vec3 drawn(render::drawnLocalToWorld(*part, world.time.time)[3]);
  EXPECT_NEAR(glm::distance(drawn, holder->position() + holder->up() * (1 + bob.y)), 0, 1e-5f);
  EXPECT_NEAR(std::abs(holder->up().x), 1, 1e-5f);
  EXPECT_EQ(render::drawnLocalToWorld(*holder, world.time.time), holder->localToWorld());
}

TEST_F(DrawListTest, LightComesFromTheActiveLightOfThisWorldElseTheDefaultSun) {
  build();
  EXPECT_EQ(list.sun.direction, glm::normalize(render::Sun().direction));
  eng::World other;
  other.create("other light")->add<eng::Light>();
  world.makeCurrent();
  Ref sun = world.create("sun");
  sun->setEulerAngles(Vec3(90, 0, 0));
  auto* light = sun->add<eng::Light>();
  light->intensity = 0.5f;
  build();
  EXPECT_NEAR(list.sun.direction.y, -1, 1e-5f);
  EXPECT_FLOAT_EQ(list.sun.color.r, 0.5f);
}

TEST_F(DrawListTest, ShadowBoxCoversWhatTheCameraLooksAt) {
  meshAt(Vec3(0, 0, 5), {red});
  build();
  for (Vec3 p : {Vec3(0, 0, 5), Vec3(3, -2, 12)}) {
    const eng::Vec4 clip = list.shadow.viewProjection * eng::Vec4(p, 1);
    EXPECT_LT(std::abs(clip.x), 1) << p.z;
    EXPECT_LT(std::abs(clip.y), 1) << p.z;
    EXPECT_LT(std::abs(clip.z), 1) << p.z;
  }
}

}  // namespace
