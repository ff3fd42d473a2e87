/*
 * Fills a world once with the objects of a demonstration scene; movement afterwards comes from the
 * components attached to them. buildShowcase makes the camera and sun, then passes the world to
 * builders for the field, the crowd, the interface and the joystick. These rest on small helpers
 * that create an object, place it, fill in one drawable and return the object, so a caller can
 * still turn it or add an animation. The camera must exist before the interface, which is parented
 * to it.
 */
#include "content/showcase_scene.h"

#include <cmath>

#include "content/models/colours.h"
#include "content/models/models.h"
#include "content/models/skins.h"
#include "content/showcase_shapes.h"
#include "match/named_objects.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/virtual_joystick.h"
#include "sdk/named_objects.h"

namespace content {

namespace {

using eng::Color;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

constexpr int kCrowd = 500;             // pets in the instanced crowd
constexpr float kCrowdSpacing = 0.75f;  // units between neighbours of the crowd's spiral
constexpr float kBurstEvery = 1.6f;     // seconds between particle bursts
constexpr float kUiDistance = 2;        // units in front of the camera where the interface hangs

eng::MaterialRef material(const char* name, Color color, float emission = 0) {
  return std::make_shared<eng::Material>(eng::Material{name, color, emission});
}

// Starts the burst again whenever the last one is over, so every moment shows one.
class BurstLoop : public eng::Behaviour {
 public:
  void onFrame() override {
    auto* burst = gameObject().get<eng::ParticleBurst>();
    // The interval exceeds the 1.4 second lifetime that buildCrowd gives its particles, so a
    // restart does not cut them short. Without a burst on the same object nothing happens.
    if (burst && world().time.time - burst->startedAt >= kBurstEvery) burst->play();
  }
};

// The position is local to the parent, or to the world when none is given. The order of mats
// matters: entry n belongs to material slot n of the mesh.
Ref meshObject(eng::World& w, const std::string& name, eng::MeshRef mesh, std::vector<eng::MaterialRef> mats,
               Vec3 at, Ref parent = {}) {
  Ref o = w.create(name, parent);
  o->setLocalPosition(at);
  auto* r = o->add<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials = std::move(mats);
  return o;
}

// The order ranks overlapping interface items: buildInterface uses 0 for the timer's backing, 1
// for pictures, 2 for texts and 3 for the time on the disc.
Ref label(eng::World& w, const std::string& text, Vec3 at, float size, Color color, Ref parent = {},
          int order = 0) {
  Ref o = w.create("label " + text, parent);
  o->setLocalPosition(at);
  auto* t = o->add<eng::TextLabel>();
  t->text = text;
  t->size = size;
  t->color = color;
  t->order = order;
  return o;
}

Ref sprite(eng::World& w, const std::string& name, eng::SpriteRef image, Vec3 at, Vec2 size, Color color,
           Ref parent, int order) {
  Ref o = w.create(name, parent);
  o->setLocalPosition(at);
  auto* s = o->add<eng::SpriteRenderer>();
  s->sprite = std::move(image);
  s->size = size;
  s->color = color;
  s->order = order;
  return o;
}

void buildField(eng::World& w) {
  namespace m = models;
  // The ground spans -40 to 40 on x and z, with the path 3 units wide along z. The materials
  // follow the mesh's slot order, grass then path.
  meshObject(w, "ground", showcase::groundMesh(80, 3),
             {material("grass", m::colours::kGrass), material("path", Color(0.82f, 0.68f, 0.45f, 1))},
             Vec3(0));
  const auto plain = m::plainMaterial();
  const Vec3 trees[] = {{5, 0, 10},  {7, 0, 6},  {-7, 0, 4}, {6.5f, 0, 14},
                        {-8, 0, 12}, {3, 0, 17}, {-4, 0, 15}};
  // The bound must match the seven positions above; the index also picks the tree model.
  for (int i = 0; i < 7; ++i) meshObject(w, "tree", m::tree(i), {plain}, trees[i]);
  for (int i = 0; i < 6; ++i) {
    meshObject(w, "fence", m::fence(), {plain}, Vec3(-7 + 2.0f * float(i), 0, 19));
    meshObject(w, "bush", m::bush(i), {plain}, Vec3(-6.5f + 2.6f * float(i), 0, 1.5f + float(i % 2)));
  }
  for (Vec3 at : {Vec3(2.5f, 0, 3), Vec3(3.5f, 0, 3.3f)}) meshObject(w, "crate", m::crate(), {plain}, at);
  meshObject(w, "hay", m::hayBale(), {plain}, Vec3(-3, 0, 2.5f));
  meshObject(w, "farmer", m::farmer(), {plain}, Vec3(3.2f, 0, 1))->setLocalEulerAngles(Vec3(0, 200, 0));
  // A garden bed with produce, and the three boosts hovering and spinning above the path.
  meshObject(w, "bed", m::gardenBed(), {plain}, Vec3(-3.5f, 0, 6));
  for (int i = 0; i < 3; ++i)
    meshObject(w, "produce", m::produce(m::Produce(i)), {plain}, Vec3(-4.1f + 0.6f * float(i), 0.25f, 6));
  const char* boosts[] = {"speedUp", "shield", "crowd"};
  for (int i = 0; i < 3; ++i) {
    Ref b = meshObject(w, boosts[i], m::boost(boosts[i]), {plain}, Vec3(-1 + float(i), 0.9f, 2.5f));
    b->add<eng::Animation>()->motion = eng::Motion::Spin;
    // A second animation on the same object keeps its default motion beside the spin. The phases
    // 0, 0.3 and 0.6 keep the three boosts out of step.
    auto* bob = b->add<eng::Animation>();
    bob->speed = 0.8f;
    bob->phase = 0.3f * float(i);
  }
  meshObject(w, "windmill", m::windmillTower(), {plain}, Vec3(-6, 0, 9));
  // The blades spin about their own z: the pivot's y is turned onto z, the blades turned back.
  Ref pivot = w.create("blade pivot");
  pivot->setLocalPosition(Vec3(-6, 4.2f, 8.4f));
  pivot->setLocalEulerAngles(Vec3(90, 0, 0));
  auto* spin = pivot->add<eng::Animation>();
  spin->motion = eng::Motion::Spin;
  spin->speed = 0.25f;
  // The pivot's 90 degrees and the blades' -90 cancel, so the blades keep their modelled pose
  // while they turn with the pivot.
  meshObject(w, "blades", m::windmillBlades(), {plain}, Vec3(0), pivot)->setLocalEulerAngles(Vec3(-90, 0, 0));
}

// A pet: the body wears skin materials 0 and 2, the backpack on a child wears material 1.
Ref pet(eng::World& w, int skin, Vec3 at, Ref parent = {}) {
  const auto look = models::skinMaterials(skin);
  Ref o = meshObject(w, "pet", models::petBody(), {look[0], look[2]}, at, parent);
  meshObject(w, "backpack", models::petBackpack(), {look[1]}, Vec3(0), o);
  return o;
}

void buildCrowd(eng::World& w) {
  Ref crowd = w.create("crowd");
  crowd->setLocalPosition(Vec3(0, 0, 6));
  // The radius grows with the square root of i while the angle advances by the golden angle, about
  // 137.5 degrees, so the pets get roughly equal ground area. Adding 4 keeps a clearing for the
  // leader: pet 0 stands 1.5 units out, pet 499 about 16.8.
  for (int i = 0; i < kCrowd; ++i) {
    // A sunflower spiral packs the crowd evenly around its leader.
    const float r = kCrowdSpacing * std::sqrt(float(i) + 4), a = float(i) * 2.39996f;
    Ref o = pet(w, i % 3, Vec3(r * std::cos(a), 0, r * std::sin(a)), crowd);
    // 37 shares no factor with 360, so headings look scattered and repeat only after 360 pets.
    o->setLocalEulerAngles(Vec3(0, float(i * 37 % 360), 0));
    auto* anim = o->add<eng::Animation>();
    anim->motion = i % 2 ? eng::Motion::Waddle : eng::Motion::Bob;
    anim->speed = 1.5f;
    // Skin, motion and phase cycle with periods 3, 2 and 7, so a combination recurs only after 42
    // pets.
    anim->phase = float(i % 7) / 7;
  }
  const auto look = models::skinMaterials(5);
  // The leader stands at the crowd's centre but outside its parent, so moving the crowd object
  // would leave the leader, its label and the burst behind.
  Ref hero =
      meshObject(w, match::kHeroObject, models::leaderBody(), {look[0], look[1], look[2]}, Vec3(0, 0, 6));
  hero->setLocalEulerAngles(Vec3(0, 180, 0));
  hero->add<eng::Animation>()->motion = eng::Motion::Squash;
  Ref name = label(w, "Hero 42", Vec3(0, 2.2f, 6), 0.6f, Color(1));
  name->get<eng::TextLabel>()->billboard = true;
  Ref burst = w.create("burst");
  burst->setLocalPosition(Vec3(0, 1.4f, 6));
  auto* p = burst->add<eng::ParticleBurst>();
  p->count = 40;
  p->speed = 4;
  p->lifetime = 1.4f;
  p->size = 0.22f;
  // BurstLoop looks up the ParticleBurst on its own object, so both must be added here.
  burst->add<BurstLoop>();
}

void buildInterface(eng::World& w, Ref camera) {
  // The interface hangs in front of the camera; sizes are units at kUiDistance.
  Ref ui = w.create(Umbrix::kGuiObject, camera);
  ui->setLocalPosition(Vec3(0, 0, kUiDistance));
  label(w, "Farm Crowd", Vec3(0, 0.9f, 0), 0.14f, Color(1, 1, 1, 1), ui, 2);
  auto panel = showcase::panelImage(128, 64, 18);
  sprite(w, "tip panel", panel, Vec3(0, 0.62f, 0), Vec2(0.9f, 0.2f), Color(0.15f, 0.2f, 0.35f, 0.85f), ui, 1);
  label(w, "暂无广告,请稍后!", Vec3(0, 0.64f, 0), 0.075f, Color(1, 0.92f, 0.4f, 1), ui, 2);
  label(w, "Coins 1250", Vec3(0, 0.56f, 0), 0.045f, Color(0.85f, 0.9f, 1, 1), ui, 2);

  auto disc = showcase::discImage(64);
  Ref timer = sprite(w, "timer", disc, Vec3(0.42f, 0.9f, 0), Vec2(0.16f), Color(1, 0.55f, 0.2f, 1), ui, 1);
  timer->get<eng::SpriteRenderer>()->fillMethod = eng::FillMethod::Radial360;
  timer->get<eng::SpriteRenderer>()->fillAmount = 0.7f;
  // Slightly larger and ordered behind the timer, this dark disc shows as a rim and through the 30
  // percent that the radial fill leaves empty.
  sprite(w, "timer back", disc, Vec3(0.42f, 0.9f, 0), Vec2(0.17f), Color(0, 0, 0, 0.35f), ui, 0);
  label(w, "1:24", Vec3(0.42f, 0.9f, 0), 0.045f, Color(1), ui, 3);

  Ref bar = sprite(w, "score bar", panel, Vec3(-0.2f, 0.78f, 0), Vec2(0.6f, 0.06f),
                   Color(0.3f, 0.85f, 0.35f, 1), ui, 1);
  bar->get<eng::SpriteRenderer>()->fillMethod = eng::FillMethod::Horizontal;
  bar->get<eng::SpriteRenderer>()->fillAmount = 0.6f;

  Ref slider = w.create("slider", ui);
  slider->setLocalPosition(Vec3(0, -0.8f, 0));
  auto* s = slider->add<eng::Slider>();
  s->size = Vec2(0.8f, 0.05f);
  s->value = 0.45f;
  label(w, "小明 120   Bob 98   莉莉 64", Vec3(0, -0.72f, 0), 0.05f, Color(1), ui, 2);
}

void buildJoystick(eng::World& w) {
  Ref base = w.create("joystick base");
  auto* ring = base->add<eng::ScreenCircle>();
  ring->radius = 70;
  ring->color = Color(1, 1, 1, 0.25f);
  Ref stick = w.create("joystick stick");
  auto* knob = stick->add<eng::ScreenCircle>();
  knob->radius = 32;
  knob->color = Color(1, 1, 1, 0.6f);
  knob->order = 1;
  auto* j = w.create("joystick")->add<eng::VirtualJoystick>();
  j->base = base;
  j->stick = stick;
  // The rest position is a fraction of the screen, read from the joystick component, so the
  // joystick must be created before its circles can be placed. The screen size is read once, at
  // build time.
  base->setPosition(Vec3(j->rest * w.screenSize, 0));
  stick->setPosition(Vec3(j->rest * w.screenSize, 0));
}

}  // namespace

void buildShowcase(eng::World& w) {
  Ref camera = w.create("Main Camera");
  // From 10 units up and pitched 42 degrees down, the middle of the view meets the ground about
  // 11.1 units ahead, near z = 4, a little short of the crowd's centre at z = 6.
  camera->setPosition(Vec3(0, 10, -7));
  camera->setEulerAngles(Vec3(42, 0, 0));
  auto* cam = camera->add<eng::Camera>();
  cam->fieldOfView = 55;
  Ref sun = w.create("sun");
  sun->setEulerAngles(Vec3(50, 155, 0));  // shadows fall towards the camera, where they show
  sun->add<eng::Light>();
  buildField(w);
  buildCrowd(w);
  buildInterface(w, camera);
  buildJoystick(w);
}

}  // namespace content
