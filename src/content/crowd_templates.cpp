#include "content/crowd_templates.h"

#include <memory>

#include "content/crowd_shapes.h"
#include "content/field_settings.h"
#include "match/controll.h"
#include "match/go_away_coordinate999.h"
#include "match/minion.h"
#include "match_flow/text_count_pet.h"
#include "menu/skin_collector.h"
#include "platform/audio.h"
#include "platform/drawables.h"
#include "platform/physics.h"

namespace content {

using eng::Color;
using eng::GameObject;
using eng::Ref;
using eng::Vec3;

namespace {

// A white disc with a soft rim; tinted by the sprite colour.
eng::SpriteRef discSprite() {
  static const eng::SpriteRef sprite = [] {
    auto img = std::make_shared<eng::Image>();
    img->name = "disc";
    img->width = img->height = 32;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float d = glm::length(eng::Vec2(x - 15.5f, y - 15.5f)) / 16.0f;
        const uint8_t a = d < 0.85f ? 255 : d < 1.0f ? uint8_t(255 * (1 - d) / 0.15f) : 0;
        for (uint8_t c : {uint8_t(255), uint8_t(255), uint8_t(255), a}) img->rgba.push_back(c);
      }
    return img;
  }();
  return sprite;
}

eng::MeshRenderer* addMesh(GameObject& o, eng::MeshRef mesh, std::vector<eng::MaterialRef> materials) {
  auto* r = o.add<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials = std::move(materials);
  return r;
}

Ref child(eng::World& w, Ref parent, const char* name, Vec3 local) {
  const Ref c = w.create(name, parent);
  c->setLocalPosition(local);
  return c;
}

Color hsv(float h, float s, float v) {
  const Vec3 k = glm::mod(Vec3(5, 3, 1) + h * 6.0f, 6.0f);
  const Vec3 rgb = v - v * s * glm::clamp(glm::min(k, 4.0f - k), 0.0f, 1.0f);
  return Color(rgb, 1);
}

// Slots: 0 torso, 1 backpack, 2 head and ears; a leader is a pet's shape at a larger scale.
eng::MeshRef skinMesh() {
  static const eng::MeshRef mesh = partsMesh(
      "leader", {{{Vec3(0, 0.55f, 0), Vec3(0.8f, 0.6f, 1.0f)}},
                 {{Vec3(0, 0.95f, -0.2f), Vec3(0.55f, 0.3f, 0.45f)}},
                 {{Vec3(0, 1.0f, 0.55f), Vec3(0.6f, 0.5f, 0.5f)}, {Vec3(-0.2f, 1.35f, 0.5f), Vec3(0.12f, 0.25f, 0.1f)},
                  {Vec3(0.2f, 1.35f, 0.5f), Vec3(0.12f, 0.25f, 0.1f)}}});
  return mesh;
}

}  // namespace

Ref makePetTemplate(eng::World& w) {
  const Ref pet = w.createTemplate("Minion");
  auto* rb = pet->add<eng::Rigidbody>();
  rb->mass = field::kPetMass;
  rb->freezeRotation = true;
  auto* col = pet->add<eng::Collider>();
  col->shape = eng::ColliderShape::Sphere;
  col->radius = field::kPetRadius;
  col->center = Vec3(0, field::kPetRadius, 0);
  auto* minion = pet->add<match::Minion>();

  minion->body = child(w, pet, "body", Vec3(0));
  addMesh(*minion->body, partsMesh("pet body", {{{Vec3(0, 0.25f, 0), Vec3(0.35f, 0.3f, 0.45f)}},
                                                {{Vec3(0, 0.45f, 0.25f), Vec3(0.3f, 0.25f, 0.25f)}}}),
          {material("pet", Color(1)), material("pet head", Color(1))});
  minion->backpack = child(w, pet, "backpack", Vec3(0, 0.45f, -0.1f));
  addMesh(*minion->backpack, boxMesh("pet backpack", Vec3(0.25f, 0.15f, 0.2f)), {material("pet pack", Color(1))});
  for (const Ref& part : {minion->body, minion->backpack}) {
    auto* anim = part->add<eng::Animation>();
    anim->motion = eng::Motion::Waddle;
    anim->speed = 2.5f;
    // Disabled here: the set-up enables it on the first pool pets only.
    anim->setEnabled(false);
  }
  minion->shieldEffect = child(w, pet, "shieldEffect", Vec3(0, 0.3f, 0));
  addMesh(*minion->shieldEffect, boxMesh("pet shield", Vec3(0.7f)), {material("shield", Color(0.4f, 0.8f, 1, 0.35f), 0.6f)});
  return pet;
}

std::vector<Ref> makeSkinTemplates(eng::World& w, int count) {
  std::vector<Ref> skins;
  for (int i = 0; i < count; ++i) {
    const Ref skin = w.createTemplate("skin" + std::to_string(i));
    const Ref cube = w.create("Cube", skin);
    // Hues walk round the wheel in steps that don't repeat for 45 skins; three shade rows.
    const float hue = std::fmod(float(i) * 0.618034f, 1.0f);
    const float shade = 1.0f - 0.2f * float(i % 3);
    auto* look = cube->add<eng::SkinnedMeshRenderer>();
    look->mesh = skinMesh();
    look->materials = {material("skin body", hsv(hue, 0.65f, shade)),
                       material("skin pack", hsv(std::fmod(hue + 0.5f, 1.0f), 0.8f, 0.85f)),
                       material("skin head", hsv(hue, 0.35f, std::min(1.0f, shade + 0.15f)))};
    skins.push_back(skin);
  }
  return skins;
}

Ref makeSkinCollector(eng::World& w, std::vector<Ref> skins) {
  const Ref o = w.create("SkinCollector");
  o->add<menu::SkinCollector>()->skins = std::move(skins);
  return o;
}

void makeSharedEffects(eng::World& w) {
  const Ref kill = w.create("killEffect");
  addMesh(*kill, partsMesh("kill star", {{{Vec3(0), Vec3(1.2f, 0.15f, 0.15f)}, {Vec3(0), Vec3(0.15f, 1.2f, 0.15f)},
                                          {Vec3(0), Vec3(0.15f, 0.15f, 1.2f)}}}),
          {material("kill", Color(1, 0.3f, 0.2f, 1), 1)});
  kill->add<eng::Animation>()->motion = eng::Motion::Spin;
  kill->add<match::GoAwayCoordinate999>();

  const Ref fresh = w.create("newPetEffect");
  addMesh(*fresh, boxMesh("new pet puff", Vec3(0.8f, 0.1f, 0.8f)), {material("new pet", Color(1, 0.95f, 0.4f, 0.8f), 1)});
  auto* squash = fresh->add<eng::Animation>();
  squash->motion = eng::Motion::Squash;
  squash->speed = 3;
  fresh->add<match::GoAwayCoordinate999>();
}

Ref makeFloatingText(eng::World& w) {
  const Ref label = w.create("textCountPet");
  label->setPosition(Vec3(0, 999, 0));
  auto* text = label->add<eng::TextLabel>();
  text->size = 0.8f;
  text->billboard = true;
  text->color = Color(1, 1, 1, 1);
  label->add<match_flow::textCountPet>();
  return label;
}

namespace {

// Bots' boxes stay white until their on-screen arrow sends them a colour.
Ref makeCounterBox(eng::World& w, Ref leader, match::Controll& c, Color tint) {
  const Ref box = child(w, leader, "CountPetsBox", Vec3(0, 2, 0));
  auto* plate = box->add<eng::SpriteRenderer>();
  plate->sprite = discSprite();
  plate->size = eng::Vec2(1.1f, 1.1f);
  plate->billboard = true;
  plate->color = tint;
  const Ref ico = child(w, box, "boostIco", Vec3(0.75f, 0.35f, 0));
  auto* icon = ico->add<eng::SpriteRenderer>();
  icon->size = eng::Vec2(0.5f, 0.5f);
  icon->billboard = true;
  const Ref shield = child(w, box, "shieldEffect", Vec3(0));
  addMesh(*shield, boxMesh("box shield", Vec3(1.4f)), {material("shield", Color(0.4f, 0.8f, 1, 0.35f), 0.6f)});

  c.countPetsBox = box;
  c.score_box = child(w, box, "score_box", Vec3(0, 0, 0.01f));
  auto* back = c.score_box->add<eng::SpriteRenderer>();
  back->sprite = discSprite();
  back->size = eng::Vec2(0.9f, 0.9f);
  back->billboard = true;
  back->color = tint;
  c.text = child(w, box, "text", Vec3(0, 0, -0.02f));
  auto* count = c.text->add<eng::TextLabel>();
  count->size = 0.5f;
  count->billboard = true;
  c.textName = child(w, box, "textName", Vec3(0, 0.8f, 0));
  auto* name = c.textName->add<eng::TextLabel>();
  name->size = 0.4f;
  name->billboard = true;
  return box;
}

}  // namespace

match::Controll& makeLeader(eng::World& w, const LeaderSpec& spec) {
  const Ref leader = w.create(spec.name);
  leader->setActive(false);
  leader->setPosition(spec.position);
  if (!spec.bot) leader->setTag("MainMinion");
  auto* rb = leader->add<eng::Rigidbody>();
  rb->mass = field::kLeaderMass;
  rb->freezeRotation = true;
  auto* col = leader->add<eng::Collider>();
  col->shape = eng::ColliderShape::Sphere;
  col->radius = field::kLeaderRadius;
  col->center = Vec3(0, field::kLeaderRadius, 0);
  leader->add<eng::AudioSource>();

  auto* c = leader->add<match::Controll>();
  c->minionPrabaf = spec.petTemplate;
  c->maxMinions = spec.maxMinions;
  c->bot = spec.bot;
  c->speed = spec.speed;
  c->JoystickBase = spec.joystickBase;
  c->Stick = spec.joystickStick;
  if (!spec.bot) {
    c->chanceDouble = field::kPlayerChanceDouble;
    c->colorPlayer = field::kPlayerColor;
  }
  makeCounterBox(w, leader, *c, spec.bot ? Color(1) : field::kPlayerColor);
  w.create(spec.name + "Main");
  return *c;
}

}  // namespace content
