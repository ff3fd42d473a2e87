/*
 * Builds the crowd's templates and leaders out of engine components, with generated meshes and
 * with sizes from the field settings. The pet template reaches a leader through LeaderSpec, and
 * makeLeader hands it on to the leader's Controll, which also keeps the parts of the counter box.
 * So the pet template is made first, then the leaders, and the caller activates a leader once its
 * own additions are done. The disc sprite is one image shared by the counter boxes of all leaders.
 */
#include "content/crowd_templates.h"

#include <memory>

#include "content/field_settings.h"
#include "content/match_interface_parts.h"
#include "content/models/mesh_builder.h"
#include "content/models/models.h"
#include "content/models/shapes.h"
#include "content/models/skins.h"
#include "content/rival_marks.h"
#include "content/sounds/sounds.h"
#include "match/controll.h"
#include "match/go_away_coordinate999.h"
#include "match/minion.h"
#include "match/named_objects.h"
#include "match/skin_collector.h"
#include "match_flow/badge_fade.h"
#include "match_flow/count_pets_box.h"
#include "match_flow/rival_mark.h"
#include "match_flow/text_count_pet.h"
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
        // Pixel centres run from -15.5 to 15.5 around the middle, and d is the distance in units
        // of 16 pixels. Pixel (15, 15) gives d 0.04 and full alpha, (0, 15) gives 0.969 and alpha
        // 52, and the corner (0, 0) gives 1.37 and alpha 0, so the square's corners vanish.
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

eng::MaterialRef glow(const char* name, Color color) {
  auto m = std::make_shared<eng::Material>();
  m->name = name;
  m->color = color;
  m->emission = 1;
  return m;
}

// A translucent bubble around whatever the shield covers.
eng::MeshRef bubble() {
  return models::cachedMesh("shield bubble", [](models::MeshBuilder& b) {
    models::ball(b, models::place(Vec3(0), Vec3(1)), 1, Color(0.45f, 0.85f, 1, 0.35f));
  });
}

}  // namespace

void configureCrowdPhysics(eng::World& w) {
  eng::PhysicsWorld& physics = w.physics();
  for (int layer : {field::kBotPetLayer, field::kPlayerPetLayer}) {
    physics.setSeparationLayer(layer, true);
    physics.setLayerCollision(layer, field::kGroundLayer, false);
  }
  // A farmer is kinematic: the ground could not hold it up, only cost a test every step.
  physics.setLayerCollision(field::kFarmerLayer, field::kGroundLayer, false);
}

Ref makeGround(eng::World& w, float halfSize) {
  const Ref ground = w.create("Ground");
  ground->layer = field::kGroundLayer;
  ground->setLocalScale(Vec3(2 * halfSize, 1, 2 * halfSize));
  addMesh(*ground, models::groundTile(), {models::plainMaterial()});
  auto* floor = ground->add<eng::Collider>();
  // The y scale is 1, so a box one unit high centred at -0.5 has its top at y 0, the height the
  // leaders' spheres are measured from.
  floor->center = Vec3(0, -0.5f, 0);
  return ground;
}

Ref makePetTemplate(eng::World& w) {
  const Ref pet = w.createTemplate(match::kMinionTag);  // named as its copies are tagged
  pet->layer = field::kBotPetLayer;
  auto* rb = pet->add<eng::Rigidbody>();
  rb->mass = field::kPetMass;
  rb->freezeRotation = true;
  auto* col = pet->add<eng::Collider>();
  col->shape = eng::ColliderShape::Sphere;
  col->radius = field::kPetRadius;
  // Raises the sphere by its own radius so that it touches y 0 at the pet's origin; centred on the
  // origin, half of it would sit below the feet.
  col->center = Vec3(0, field::kPetRadius, 0);
  auto* minion = pet->add<match::Minion>();

  // The plain materials are placeholders: every leader dresses its pets in its skin's colours.
  minion->body = child(w, pet, "body", Vec3(0));
  addMesh(*minion->body, models::petBody(), {models::plainMaterial(), models::plainMaterial()});
  minion->backpack = child(w, pet, "backpack", Vec3(0));
  addMesh(*minion->backpack, models::petBackpack(), {models::plainMaterial()});
  // Body and backpack are separate objects, so they get the same motion and speed; different
  // speeds would let the pack drift against the back.
  for (const Ref& part : {minion->body, minion->backpack}) {
    auto* anim = part->add<eng::Animation>();
    anim->motion = eng::Motion::Waddle;
    anim->speed = 2.5f;
    // Disabled here: the set-up enables it on the first pool pets only.
    anim->setEnabled(false);
  }
  minion->shieldEffect = child(w, pet, match::kShieldEffectObject, Vec3(0, 0.4f, 0));
  minion->shieldEffect->setLocalScale(Vec3(1.1f));
  addMesh(*minion->shieldEffect, bubble(), {models::plainMaterial()});
  return pet;
}

std::vector<Ref> makeSkinTemplates(eng::World& w, int count) {
  std::vector<Ref> skins;
  for (int i = 0; i < count; ++i) {
    // The number is both the name's suffix and the index into the skin materials, and skins are
    // pushed in that order, so position i of the list holds skin i. A count of 0 gives an empty
    // list.
    const Ref skin = w.createTemplate("skin" + std::to_string(i));
    const Ref cube = w.create(match::kSkinMeshObject, skin);
    auto* look = cube->add<eng::SkinnedMeshRenderer>();
    look->mesh = models::leaderBody();
    const auto materials = models::skinMaterials(i);
    look->materials.assign(materials.begin(), materials.end());
    skins.push_back(skin);
  }
  return skins;
}

Ref makeSkinCollector(eng::World& w, std::vector<Ref> skins) {
  const Ref o = w.create(match::kSkinCollectorObject);
  o->add<match::SkinCollector>()->skins = std::move(skins);
  return o;
}

void makeSharedEffects(eng::World& w) {
  // Both start parked: they only show once the crowd code moves them into place.
  const Ref kill = w.create(match::kKillEffectObject);
  kill->setPosition(Vec3(999));
  const eng::MeshRef star = models::cachedMesh("kill star", [](models::MeshBuilder& b) {
    // Three thin bars, each long in a different axis, cross at the centre. They are white so that
    // the material made by glow decides the colour.
    for (const Vec3 size : {Vec3(1.3f, 0.15f, 0.15f), Vec3(0.15f, 1.3f, 0.15f), Vec3(0.15f, 0.15f, 1.3f)})
      models::box(b, models::place(Vec3(0), size, Vec3(0, 45, 0)), Color(1));
  });
  addMesh(*kill, star, {glow("kill", Color(1, 0.35f, 0.2f, 1))});
  kill->add<eng::Animation>()->motion = eng::Motion::Spin;
  kill->add<match::GoAwayCoordinate999>();

  const Ref fresh = w.create(match::kNewPetEffectObject);
  fresh->setPosition(Vec3(999));
  const eng::MeshRef puff = models::cachedMesh("new pet puff", [](models::MeshBuilder& b) {
    models::frustum(b, models::place(Vec3(0, 0.05f, 0), Vec3(1.0f, 0.1f, 1.0f)), 12, 0.6f, Color(1));
  });
  addMesh(*fresh, puff, {glow("new pet", Color(1, 0.95f, 0.45f, 0.8f))});
  auto* squash = fresh->add<eng::Animation>();
  squash->motion = eng::Motion::Squash;
  squash->speed = 3;
  fresh->add<match::GoAwayCoordinate999>();
}

Ref makeFloatingText(eng::World& w) {
  const Ref label = w.create(match::kTextCountPetObject);
  // This is a scene object from create, not a template, so it is the height of 999 that keeps it
  // off the field.
  label->setPosition(Vec3(0, 999, 0));
  auto* text = label->add<eng::TextLabel>();
  text->size = 0.8f;
  text->billboard = true;
  text->color = Color(1, 1, 1, 1);
  text->outline = match_ui::kFieldTextOutline;
  text->order = match_ui::kFloatingTextOrder;
  label->add<match_flow::textCountPet>();
  return label;
}

namespace {

// Bots' boxes stay white until their on-screen arrow sends them a colour.
Ref makeCounterBox(eng::World& w, Ref leader, match::Controll& c, Color tint) {
  // The box is a child of the leader, so it follows along two units above the leader's origin. Its
  // disc, count and name are stored in the Controll below, which can then reach them without a
  // search.
  const Ref box = child(w, leader, "CountPetsBox", Vec3(0, 2, 0));
  box->add<match_flow::CountPetsBox>();
  auto* plate = box->add<eng::SpriteRenderer>();
  plate->sprite = discSprite();
  plate->size = eng::Vec2(1.1f, 1.1f);
  plate->billboard = true;
  plate->color = tint;
  const Ref ico = child(w, box, match::kBoostIconObject, Vec3(0.75f, 0.35f, 0));
  auto* icon = ico->add<eng::SpriteRenderer>();
  icon->size = eng::Vec2(0.5f, 0.5f);
  icon->billboard = true;
  const Ref shield = child(w, box, match::kShieldEffectObject, Vec3(0));
  shield->setLocalScale(Vec3(1.5f));
  addMesh(*shield, bubble(), {models::plainMaterial()});

  c.countPetsBox = box;
  // Plate, score disc and count share one spot, so small z offsets keep them apart: the disc at
  // 0.01, the plate at 0 and the count at -0.02 on the other side. At equal depths they could
  // flicker through each other.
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
  count->outline = match_ui::kFieldTextOutline;
  c.textName = child(w, box, "textName", Vec3(0, 0.8f, 0));
  auto* name = c.textName->add<eng::TextLabel>();
  name->size = 0.4f;
  name->billboard = true;
  name->outline = match_ui::kFieldTextOutline;
  // Goes on while the leader is still inactive, so by the time the set-up runs, the mark that
  // makeLeader adds afterwards is there too.
  box->add<match_flow::BadgeFade>();
  return box;
}

}  // namespace

match::Controll& makeLeader(eng::World& w, const LeaderSpec& desc) {
  const Ref leader = w.create(desc.name);
  // Must come before the components are added: on an active leader their set-up could run before
  // the fields below are filled in.
  leader->setActive(false);
  leader->setPosition(desc.position);
  if (!desc.bot) leader->setTag(match::kMainMinionTag);
  auto* rb = leader->add<eng::Rigidbody>();
  rb->mass = field::kLeaderMass;
  rb->freezeRotation = true;
  auto* col = leader->add<eng::Collider>();
  col->shape = eng::ColliderShape::Sphere;
  col->radius = field::kLeaderRadius;
  col->center = Vec3(0, field::kLeaderRadius, 0);
  leader->add<eng::AudioSource>()->clip = sounds::win();

  auto* c = leader->add<match::Controll>();
  c->minionPrabaf = desc.petTemplate;
  c->maxMinions = desc.maxMinions;
  c->bot = desc.bot;
  c->speed = desc.speed;
  c->JoystickBase = desc.joystickBase;
  c->Stick = desc.joystickStick;
  c->fieldLimit = desc.fieldLimit;
  // A negative rival means no mark. The mark has to be made before the lookup in the next line,
  // which decides the leader's colour and whether a symbol is drawn.
  if (desc.rival >= 0) markRival(*leader, desc.rival);
  const auto* rival = leader->get<match_flow::RivalMark>();
  // An unmarked bot also gets the player's colour here, but it goes no further: a bot's box is
  // white and its colorPlayer is left alone.
  const Color own = rival ? rival->colour : field::kPlayerColor;
  if (!desc.bot) {
    c->chanceDouble = field::kPlayerChanceDouble;
    c->colorPlayer = own;
  }
  const Ref box = makeCounterBox(w, leader, *c, desc.bot ? Color(1) : own);
  if (rival) {
    // Beside the count, opposite the boost icon.
    auto* symbol = child(w, box, "mark", Vec3(-0.75f, 0.35f, 0))->add<eng::SpriteRenderer>();
    symbol->sprite = rival->symbol;
    symbol->size = eng::Vec2(0.5f, 0.5f);
    symbol->billboard = true;
  }
  // A top-level object, not a child of the leader, so the leader's movement and its inactive state
  // do not carry over to it.
  w.create(match::crowdObject(desc.name));
  return *c;
}

}  // namespace content
