// The match scene "game": the field, ten leaders with their crowds, the shared effects and sounds.
#include "content/game_scene.h"

#include <cmath>
#include <string>

#include "content/crowd_templates.h"
#include "content/field_fixtures.h"
#include "content/field_settings.h"
#include "content/match_interface.h"
#include "content/models/models.h"
#include "content/rival_marks.h"
#include "content/sounds/sounds.h"
#include "match/bot.h"
#include "match/controll.h"
#include "match/named_objects.h"
#include "match/names.h"
#include "match_flow/named_objects.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/virtual_joystick.h"
#include "sdk/named_objects.h"

namespace content {

using eng::Ref;
using eng::Vec3;

namespace {

void addMesh(eng::GameObject& o, eng::MeshRef mesh) {
  auto* r = o.add<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials = {models::plainMaterial()};
}

// Adds a collider but no physics body. The size is the full extent and the centre is an offset
// from the object's own origin, so a wall's box can lie to one side of it.
void addStaticBox(eng::GameObject& o, Vec3 size, Vec3 center) {
  auto* col = o.add<eng::Collider>();
  col->shape = eng::ColliderShape::Box;
  col->size = size;
  col->center = center;
}

// One collider per side; the fence pieces along it are drawn a row of them at a time.
void buildFences(eng::World& w) {
  const float h = field::kFieldHalfSize;
  // Fence pieces are 2 units long, so a row of 5 is 10 units and a side of 120 units takes 12
  // rows.
  const float rowLength = 2.0f * float(field::kFenceRowPieces);
  const Ref fences = w.create("Fences");
  for (int side = 0; side < 4; ++side) {
    const Ref wall = w.create("fence" + std::to_string(side), fences);
    wall->setEulerAngles(Vec3(0, 90.0f * float(side), 0));
    // The turn has to be set first, because the position is worked out from it: side 1 turns (0,
    // 0, 60) into (60, 0, 0). Local z therefore points out of the field on all four sides.
    wall->setPosition(wall->rotation() * Vec3(0, 0, h));
    // With a depth of 1 and its centre at 0.5, the box has its inner face exactly on the field's
    // edge and grows outwards. It reaches from the ground to 2.4, twice the fence height.
    addStaticBox(*wall, Vec3(2 * h, 2 * field::kFenceHeight, 1), Vec3(0, field::kFenceHeight, 0.5f));
    // Each x is the middle of a row: -55, -45 and so on up to 55, so the outer rows end flush with
    // the corners at -60 and 60.
    for (float x = -h + rowLength / 2; x < h; x += rowLength) {
      const Ref row = w.create("fence", wall);
      row->setLocalPosition(Vec3(x, 0, 0));
      addMesh(*row, models::fenceRow(field::kFenceRowPieces));
    }
  }
}

// Grass beyond the fence, drawn only: the top of the view never looks into the void.
void buildMeadow(eng::World& w) {
  const Ref meadow = w.create("Meadow");
  // The small drop keeps the meadow out of the plane at height 0; two surfaces drawn in one plane
  // would flicker.
  meadow->setPosition(Vec3(0, -0.02f, 0));
  meadow->setLocalScale(Vec3(2 * (field::kFieldHalfSize + field::kMeadowMargin), 1,
                             2 * (field::kFieldHalfSize + field::kMeadowMargin)));
  auto* r = meadow->add<eng::MeshRenderer>();
  r->mesh = models::groundTile();
  r->materials = {models::plainMaterial()};
  r->castShadows = false;
}

void buildLightAndSounds(eng::World& w) {
  const Ref sun = w.create("Directional Light");
  sun->setEulerAngles(Vec3(50, -30, 0));
  sun->add<eng::Light>();
  const std::pair<const char*, eng::ClipRef> sounds[] = {{match::kCheerSound, sounds::wohoo()},
                                                         {match::kOuchSound, sounds::ouch()},
                                                         {match::kDefeatSound, sounds::defeat()}};
  for (const auto& [name, clip] : sounds) w.create(name)->add<eng::AudioSource>()->clip = clip;
  // Voices are numbered from 1 up to and including kVoiceCount, and the object's name and its clip
  // must use the same number.
  for (int k = 1; k <= sounds::kVoiceCount; ++k)
    w.create(match::voiceObject(k))->add<eng::AudioSource>()->clip = sounds::voice(k);
  auto* music = w.create(match::kMusicSound)->add<eng::AudioSource>();
  music->clip = sounds::music();
  music->loop = true;
  music->playOnCreate = true;
}

void buildSpawnPoints(eng::World& w) {
  for (int i = 0; i < field::kSpawnPoints; ++i) {
    // Twelve points stand 30 degrees apart: point 0 at (0, 0, 30), point 3 at (30, 0, 0).
    // Neighbours are about 15.5 units from each other.
    const float a = 2 * 3.14159265f * float(i) / float(field::kSpawnPoints);
    const Ref p = w.create("Respawn (" + std::to_string(i) + ")");
    // The tag is shared by the whole ring, while the numbered names stay distinct.
    p->setTag(match::kRespawnTag);
    p->setPosition(Vec3(std::sin(a), 0, std::cos(a)) * field::kSpawnRingRadius);
  }
}

struct Joystick {
  Ref base, stick;
};

// Hands back the two moving parts, because the player's leader needs them in its spec.
Joystick buildJoystick(eng::World& w) {
  const Ref pad = w.create(match_flow::kJoystickObject);
  auto* joystick = pad->add<eng::VirtualJoystick>();
  joystick->base = w.create("JoystickBase", pad);
  joystick->stick = w.create("Stick", pad);
  joystick->reach = field::kJoystickReach;
  joystick->rest = field::kJoystickRest;
  // These positions are screen pixels, not field units: the rest shares times a 540 x 960 screen
  // give (270, 160).
  for (const Ref& part : {joystick->base, joystick->stick})
    part->setPosition(Vec3(field::kJoystickRest * w.screenSize, 0));
  // The ring spans the stick's full reach, so the thumb sees how far a full turn is.
  auto* ring = joystick->base->add<eng::ScreenCircle>();
  ring->radius = field::kJoystickReach;
  ring->color = eng::Color(1, 1, 1, 0.25f);
  auto* knob = joystick->stick->add<eng::ScreenCircle>();
  knob->radius = field::kJoystickReach * 0.4f;
  knob->color = eng::Color(1, 1, 1, 0.6f);
  // Drawn after the ring, so the knob stays visible on top of it.
  knob->order = 1;
  return {joystick->base, joystick->stick};
}

// The leaders are made inactive and set up together once all of them exist, so that each one
// finds the scene objects it looks for by name.
void buildLeaders(eng::World& w, Ref pet, const Joystick& stick) {
  std::vector<Ref> leaders;
  LeaderSpec hero;
  hero.name = match::kHeroObject;
  hero.petTemplate = pet;
  hero.maxMinions = field::kMaxMinions;
  hero.speed = field::kPlayerSpeed;
  hero.fieldLimit = field::kFieldLimit;
  hero.joystickBase = stick.base;
  hero.joystickStick = stick.stick;
  // Asked once for all leaders, so either each gets its own number (0 for the player, 1 to 9 for
  // the bots) or each gets -1.
  const bool marked = colourSafeOn(w);
  hero.rival = marked ? 0 : -1;
  leaders.push_back(makeLeader(w, hero).ref());
  for (int i = 1; i <= field::kBotCount; ++i) {
    // A bot starts as a copy of the player's spec and so shares the pet template, crowd size and
    // field limit. Whatever must differ has to be overwritten below, including fields added to the
    // spec later.
    LeaderSpec bot = hero;
    bot.name = match::botObject(i);
    bot.bot = true;
    bot.speed = field::kBotSpeed;
    // Without this the copied spec would tie the bots to the player's joystick.
    bot.joystickBase = bot.joystickStick = Ref();
    bot.rival = marked ? i : -1;
    eng::GameObject& leader = makeLeader(w, bot).gameObject();
    // Set before this bot joins the list, so it holds only the leaders made earlier: the first bot
    // gets the player alone, the ninth gets the player and eight bots.
    leader.add<match::Names>()->namedBefore = leaders;
    leader.add<match::Bot>();
    leaders.push_back(leader.ref());
  }
  for (const Ref& leader : leaders) leader->setActive(true);
}

void buildCamera(eng::World& w) {
  const Ref cam = w.create("Main Camera");
  const Ref hero = w.find(match::kHeroObject);
  // Needs the leaders to exist already; with no player's leader in the world the camera is placed
  // relative to the origin instead.
  cam->setPosition((hero ? hero->position() : Vec3(0)) + field::kCameraOffset);
  cam->setEulerAngles(Vec3(field::kCameraPitch, 0, 0));
  auto* camera = cam->add<eng::Camera>();
  camera->fieldOfView = field::kCameraFieldOfView;
  cam->add<eng::AudioSource>()->clip = sounds::eat();
}

}  // namespace

// The order matters. The joystick is built as an argument, so it is there before the leaders; the
// camera and the interface look the leaders up by name; the fixtures come last, when the interface
// has put the match controller on the main system and the boost pickup list can be filled.
void buildGameScene(eng::World& w) {
  configureCrowdPhysics(w);
  makeGround(w, field::kFieldHalfSize);
  buildFences(w);
  buildMeadow(w);
  buildLightAndSounds(w);
  buildSpawnPoints(w);
  makeSharedEffects(w);
  makeFloatingText(w);
  makeSkinCollector(w, makeSkinTemplates(w, field::kSkinCount));
  // Exists before the leaders, which find it when they are created; the match interface fills it.
  w.create(Umbrix::kMainSystemObject);
  const Ref pet = makePetTemplate(w);
  buildLeaders(w, pet, buildJoystick(w));
  buildCamera(w);
  buildMatchInterface(w);
  buildFieldFixtures(w);
}

}  // namespace content
