/*
 * Adds the interface and the match controller to a scene whose leaders already exist. The
 * interface hangs from the camera, so it moves with the view, while the boost spawn points and the
 * floating text stay in the world. The tip is built before the controller, which keeps a reference
 * to it along with the panels, effects and match settings. Last, the leaders are looked up by name
 * for the leaderboard, and the bots among them get their arrows.
 */
#include "content/match_interface.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/field_settings.h"
#include "content/match_interface_parts.h"
#include "content/match_sprites.h"
#include "content/sounds/sounds.h"
#include "content/ui_kit.h"
#include "match/match_assets.h"
#include "match/named_objects.h"
#include "match_flow/camera_movement.h"
#include "match_flow/effect_lifetime.h"
#include "match_flow/main_system.h"
#include "match_flow/named_objects.h"
#include "match_flow/particles_base.h"
#include "match_flow/text_count_pet.h"
#include "match_flow/tip_notice.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/draw_layer.h"
#include "platform/drawables.h"
#include "sdk/named_objects.h"

namespace content {

using namespace match_ui;

namespace {

constexpr float kCameraFollow = 4;        // the camera closes a fraction 4 x dt of its gap each frame
// The angle is atan(18 / 15.5) = 49.27 degrees, which puts the leader on the line of sight. Only a
// camera made here uses it; an existing one keeps its own pitch.
constexpr float kCameraPitch = 49.27f;    // looks down at the leader from (0, 18, -15.5)
constexpr eng::Vec3 kParked{0, -999, 0};  // where the live text template waits
// Boost spawn points lie on three rings around the middle of the field: 8 + 12 + 16 = 36.
constexpr float kSpawnRings[] = {12, 28, 46};
// Read with the same index as kSpawnRings, so both arrays must keep the same length.
constexpr int kSpawnsPerRing[] = {8, 12, 16};

// Takes the world's main camera if there is one, so a scene that placed its own keeps it;
// otherwise makes one at the follow offset.
eng::Ref camera(eng::World& world) {
  if (eng::Camera* cam = world.mainCamera()) return cam->ref();
  eng::Ref cam = world.create("Main Camera");
  cam->add<eng::Camera>();
  cam->setPosition(match_flow::CameraMovement::kOffset);
  cam->setLocalEulerAngles({kCameraPitch, 0, 0});
  return cam;
}

void hud(eng::World& world, eng::Ref gui) {
  // The clock keeps to the top of the screen; the match moves it out of view at its end.
  const eng::Ref top = world.create("timerPlace", gui);
  ui::pin(*top, {0, 1}, {0, 0.72f});
  label(world, match_flow::kTimerText, top, {0, 0, 0}, "", 0.7f)->get<eng::TextLabel>()->outline =
      kFieldTextOutline;
  eng::Ref tutorial =
      label(world, match_flow::kTutorialObject, gui, {0, -2.6f, 0}, "拖动控制方向\n点击屏幕开始", kHintSize);
  hint(*tutorial);

  eng::Ref extraTime = world.create(match_flow::kExtraTimeSign, gui);
  // The camera looks along its local z, so 0.4 sets the shade a little behind the rest of the
  // interface. The text below, at -0.1 from it, stays in front of the shade.
  extraTime->setLocalPosition({0, 0, 0.4f});
  backing(world, extraTime, {0, 0, 0}, kShadeSize, eng::Color(0, 0, 0, 0.45f));
  label(world, "t_timeUp", extraTime, {0, 4, -0.1f}, "时间到!", 0.7f);
}

eng::Ref tip(eng::World& world, eng::Ref gui) {
  eng::Ref t = world.create("Tip", gui);
  // A layer of its own, apart from the one on the interface root, lets the tip be ordered against
  // whole panels.
  t->add<eng::DrawLayer>()->order = 10;  // over the panel whose video it answers
  t->setLocalPosition({0, 3.2f, -0.6f});
  backing(world, t, {0, 0, 0.05f}, {4.6f, 0.9f}, eng::Color(0.1f, 0.1f, 0.1f, 0.85f));
  label(world, "t_tip", t, {0, 0, 0}, "暂无广告,请稍后!", 0.36f);
  auto* swing = t->add<eng::Animation>();
  swing->motion = eng::Motion::Squash;
  swing->speed = 2;
  swing->amount = 0.3f;
  t->add<match_flow::TipNotice>();
  return t;
}

void floatingText(eng::World& world) {
  // An object already made under this name is left as it is, so there is never a second one from
  // here.
  if (world.find(match::kTextCountPetObject)) return;
  eng::Ref t = world.create(match::kTextCountPetObject);
  t->setPosition(kParked);
  auto* l = t->add<eng::TextLabel>();
  l->size = 0.7f;
  l->billboard = true;
  l->castShadows = false;
  l->outline = kFieldTextOutline;
  l->order = kFloatingTextOrder;
  t->add<match_flow::textCountPet>();
}

void spawnPoints(eng::World& world) {
  for (size_t ring = 0; ring < std::size(kSpawnRings); ++ring)
    for (int i = 0; i < kSpawnsPerRing[ring]; ++i) {
      // Each ring is turned by half a step more than the one inside it, so the first two don't
      // line up. The first point of ring 1 is at 0.5 / 12 of a turn, 15 degrees, which is about
      // (7.2, 0.6, 27.0).
      const float angle = 2 * 3.14159265f * (float(i) + 0.5f * float(ring)) / float(kSpawnsPerRing[ring]);
      eng::Ref p = world.create(match_flow::kItemRespawnTag);
      p->setTag(match_flow::kItemRespawnTag);
      p->setPosition({kSpawnRings[ring] * std::sin(angle), 0.6f, kSpawnRings[ring] * std::cos(angle)});
    }
}

// Makes a template to spawn effects from, not a burst in the scene. The callers pass an end colour
// with alpha 0, so the particles fade out.
eng::Ref burst(eng::World& world, const std::string& name, eng::Color from, eng::Color to, int count) {
  eng::Ref t = world.createTemplate(name);
  auto* p = t->add<eng::ParticleBurst>();
  p->color = from;
  p->colorEnd = to;
  p->count = count;
  t->add<match_flow::EffectLifetime>();
  return t;
}

void controller(eng::World& world, eng::Ref tipObject) {
  eng::Ref system = world.find(Umbrix::kMainSystemObject);
  // The scene may have made this object earlier for the leaders to find; it is then filled in
  // here, not replaced.
  if (!system) system = world.create(Umbrix::kMainSystemObject);
  // Added without looking for an existing one, unlike the assets and particles below, so this must
  // run once per world.
  auto* m = system->add<match_flow::MainSystem>();
  const Panels panels = buildPanels(world);
  m->Tip = tipObject;
  m->halfTimeGo = panels.halfTimeGo;
  m->tapToContinue = panels.tapToContinue;
  m->rewardCrowdGame = panels.rewardCrowdGame;
  m->EndLevel = panels.EndLevel;
  m->ExtraTime = panels.ExtraTime;
  auto* assets = system->get<match::MatchAssets>();
  if (!assets) assets = system->add<match::MatchAssets>();
  assets->Boots = {speedIconSprite(), shieldIconSprite()};
  // One template serves both lists: it is entry 0 of the match effects and entry 0 of the
  // controller's particles.
  const eng::Ref death = burst(world, "deathEffect", {0.95f, 0.3f, 0.25f, 1}, {1, 1, 1, 0}, 16);
  assets->Effects = {death, burst(world, "respawnEffect", {0.55f, 1, 0.55f, 1}, {1, 1, 1, 0}, 14)};
  m->gameTimer = field::kMatchSeconds;
  m->maxBoosts = field::kMaxBoosts;
  m->boostReach = field::kBoostReach;
  auto* particles = system->get<match_flow::ParticlesBase>();
  if (!particles) particles = system->add<match_flow::ParticlesBase>();
  particles->particles = {death, burst(world, "popEffect", {1, 0.9f, 0.4f, 1}, {1, 1, 1, 0}, 20)};
  system->add<eng::AudioSource>()->clip = sounds::click();
}

// The player's leader fills slot 0 of the leaderboard, the bots the others.
std::vector<eng::Ref> leaders(eng::World& world) {
  // A leader that isn't found still takes its place as an empty reference, so slot i stays bot i.
  std::vector<eng::Ref> out{world.find(match::kHeroObject)};
  for (int i = 1; i <= field::kBotCount; ++i) out.push_back(world.find(match::botObject(i)));
  return out;
}

}  // namespace

void buildMatchInterface(eng::World& world) {
  const eng::Ref cam = camera(world);
  // Limits are given to the follower only when it is added here; a camera that already has one
  // keeps its settings.
  if (!cam->get<match_flow::CameraMovement>()) {
    auto* follow = cam->add<match_flow::CameraMovement>();
    follow->speed = kCameraFollow;
    const float side = field::kFieldHalfSize - field::kCameraSideMargin;
    // The followed point may move from -52 to 52 across and from -47.5 to 60 in depth. The far
    // side has no margin, as the meadow fills the view beyond that fence.
    follow->followMin = {-side, -field::kFieldHalfSize + field::kCameraBackMargin};
    follow->followMax = {side, field::kFieldHalfSize};
  }
  eng::Ref gui = world.create(Umbrix::kGuiObject, cam);
  gui->setLocalPosition({0, 0, kDepth});
  gui->add<eng::DrawLayer>();  // the interface over everything on the field
  hud(world, gui);
  floatingText(world);
  spawnPoints(world);
  // The tip is built as an argument, so it exists before the controller stores it.
  controller(world, tip(world, gui));
  const std::vector<eng::Ref> all = leaders(world);
  buildLeaderboard(world, gui, all);
  // Skips the player in slot 0. The list has that slot even when the player is missing, so begin()
  // + 1 is a valid position.
  giveBotsArrows(world, std::vector<eng::Ref>(all.begin() + 1, all.end()));
}

}  // namespace content
