// What the renderer lists for one camera: batching, sorting, culling and what each component adds.
#include <gtest/gtest.h>

#include "platform/camera.h"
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
    ASSERT_TRUE(atlas.open(render::kDefaultFont, error)) << error;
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

TEST_F(DrawListTest, ObjectsSharingMeshAndMaterialsBecomeOneBatchPerSlot) {
  for (int i = 0; i < 300; ++i) meshAt(Vec3(float(i % 20) - 10, float(i / 20) - 7, 40), {red, blue});
  meshAt(Vec3(0, 0, 5), {blue});  // second slot missing: drawn in white
  build();
  ASSERT_EQ(list.opaque.size(), 4u);  // red slot 0, blue slot 1, blue slot 0, white slot 1
  EXPECT_EQ(list.opaque[0].models.size(), 300u);
  EXPECT_EQ(list.opaque[0].what.material, red.get());
  EXPECT_EQ(list.opaque[1].models.size(), 300u);
  EXPECT_EQ(list.opaque[3].what.material->name, "white");
  EXPECT_EQ(list.instances, 602);
  ASSERT_EQ(list.shadowCasters.size(), 1u);  // the shadow pass draws whole meshes, slots together
  EXPECT_EQ(list.shadowCasters[0].models.size(), 301u);
}

TEST_F(DrawListTest, ObjectsOutOfViewHiddenOrDisabledAreNotListed) {
  meshAt(Vec3(0, 0, 5), {red});
  meshAt(Vec3(0, 0, -20), {red});   // behind the camera
  meshAt(Vec3(0, 9999, 0), {red});  // parked far away, as the game hides things
  meshAt(Vec3(1, 0, 5), {red})->setEnabled(false);
  meshAt(Vec3(2, 0, 5), {red})->gameObject().setActive(false);
  build();
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(list.opaque[0].models.size(), 1u);
}

TEST_F(DrawListTest, TransparentItemsGoByOrderThenFarToNearAndNeighboursMerge) {
  auto picture = image();
  auto* nearLow = spriteAt(Vec3(0, 0, 2), 0, picture);
  auto* farLow = spriteAt(Vec3(0, 0, 8), 0, picture);
  auto* nearHigh = spriteAt(Vec3(0, 0, 1), 5, image());
  auto* glass =
      meshAt(Vec3(0, 0, 4), {std::make_shared<eng::Material>(eng::Material{"glass", {1, 1, 1, 0.5f}})});
  glass->materials.push_back(red);  // its second slot is opaque
  build();
  ASSERT_EQ(list.sorted.size(), 4u);
  EXPECT_FALSE(list.sorted[0].isMesh);  // far sprite at order 0
  EXPECT_TRUE(list.sorted[1].isMesh);   // the glass between the two sprites
  EXPECT_EQ(list.sorted[2].image, picture);
  EXPECT_EQ(list.sorted[3].image.get(), nearHigh->sprite.get());
  EXPECT_EQ(list.opaque.size(), 1u);
  // Without the glass in between, the two sprites of one picture are one draw.
  glass->setEnabled(false);
  build();
  ASSERT_EQ(list.sorted.size(), 2u);
  EXPECT_EQ(list.sorted[0].count, 2u);
  EXPECT_EQ(list.sortedQuads[list.sorted[0].first].model[3].z, farLow->gameObject().position().z);
  EXPECT_EQ(list.sortedQuads[list.sorted[0].first + 1].model[3].z, nearLow->gameObject().position().z);
}

TEST_F(DrawListTest, SpritesWithoutPictureOrFillDrawNothing) {
  spriteAt(Vec3(0, 0, 2), 0, nullptr);
  spriteAt(Vec3(0, 0, 2), 0, image())->fillAmount = 0;
  auto* half = spriteAt(Vec3(0, 0, 2), 0, image());
  half->fillMethod = eng::FillMethod::Radial360;
  half->fillAmount = 0.5f;
  build();
  ASSERT_EQ(list.sortedQuads.size(), 1u);
  EXPECT_EQ(list.sortedQuads[0].fill, eng::Vec4(3, 0.5f, 0, 0));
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
