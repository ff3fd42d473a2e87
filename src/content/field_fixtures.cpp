/*
 * Lays out the match field: beds with produce, boost pickups, farmers, obstacles, scenery spots
 * and ground decoration, at places computed from the field settings. Reusable things are made as
 * templates and passed on: produce to the beds, scenery to the generators, pickups to the match
 * assets. buildFieldFixtures runs the steps; produce has to come before the beds that take it, and
 * the main system object must already exist for the pickups to be handed over. The grid and ring
 * sums hold no randomness, so the same settings give the same places.
 */
#include "content/field_fixtures.h"

#include <cmath>
#include <string>

#include "content/boost_kinds.h"
#include "content/field_settings.h"
#include "content/models/models.h"
#include "content/sounds/sounds.h"
#include "match/destroy_far.h"
#include "match/farmer.h"
#include "match/generate_evnironment.h"
#include "match/gradka.h"
#include "match/grass_dirt_scale.h"
#include "match/match_assets.h"
#include "match/named_objects.h"
#include "match/on_boost.h"
#include "match/on_food.h"
#include "match/rotate.h"
#include "platform/audio.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "sdk/named_objects.h"

namespace content {

namespace {

namespace f = field;
namespace m = models;
using eng::Ref;
using eng::Vec3;
using eng::World;

constexpr eng::Quat kNoTurn{1, 0, 0, 0};
constexpr float kPi = 3.14159265f;

void dress(eng::GameObject& o, eng::MeshRef mesh) {
  auto* r = o.add<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials = {m::plainMaterial()};
}

Ref meshObject(World& w, const std::string& name, eng::MeshRef mesh, Ref parent = {}) {
  const Ref o = w.create(name, parent);
  dress(*o, std::move(mesh));
  return o;
}

Ref templateWithMesh(World& w, const std::string& name, eng::MeshRef mesh) {
  const Ref t = w.createTemplate(name);
  dress(*t, std::move(mesh));
  return t;
}

// The angle is a full turn times (i + phase) / count, so phase is a share of one step. With count
// 8 and phase 0.25, object 0 stands at 11.25 degrees, which at radius 10 is about (9.81, 0, 1.95).
// Count must not be 0.
Vec3 onRing(float radius, int i, int count, float phase = 0) {
  const float a = 2 * kPi * (float(i) + phase) / float(count);
  return {radius * std::cos(a), 0, radius * std::sin(a)};
}

// ---- produce and beds ------------------------------------------------------------------------

Ref produceTemplate(World& w, const std::string& name, m::Produce kind, const std::vector<Vec3>& spots) {
  const Ref root = w.createTemplate(name);
  for (const Vec3& at : spots) {
    const Ref piece = w.createTemplate("food");
    piece->setParent(root, false);
    piece->setLocalPosition(at + Vec3(0, 0.25f, 0));  // on the soil
    piece->setTag(match::kFoodTag);
    dress(*piece, m::produce(kind));
    auto* trigger = piece->add<eng::Collider>();
    trigger->shape = eng::ColliderShape::Sphere;
    trigger->radius = f::kFoodTriggerRadius;
    trigger->center = {0, f::kFoodTriggerRadius, 0};
    trigger->isTrigger = true;
    piece->add<match::OnFood>();
  }
  return root;
}

std::vector<Ref> makeProduce(World& w) {
  const float s = 0.32f;
  // One piece is made per spot, so carrots come in fives, cabbages in fours and pumpkins in
  // threes. The corner spots form a square 0.64 wide.
  return {
      produceTemplate(w, "carrots", m::Produce::Carrot,
                      {{-s, 0, -s}, {s, 0, -s}, {0, 0, 0}, {-s, 0, s}, {s, 0, s}}),
      produceTemplate(w, "cabbages", m::Produce::Cabbage, {{-s, 0, -s}, {s, 0, -s}, {-s, 0, s}, {s, 0, s}}),
      produceTemplate(w, "pumpkins", m::Produce::Pumpkin, {{-s, 0, 0}, {s, 0, -s}, {s, 0, s}}),
  };
}

Ref makeBed(World& w, int index, Vec3 at, const std::vector<Ref>& produce) {
  const Ref bed = meshObject(w, match::emptyBedObject(index), m::gardenBed());
  bed->setPosition(at);
  // The holder's own marker mesh only helps placing it; the bed hides it at set-up.
  meshObject(w, "grad", m::fencePost(), bed);
  bed->add<match::Gradka>()->food = produce;
  return bed;
}

std::vector<Ref> makeBeds(World& w, const std::vector<Ref>& produce) {
  std::vector<Ref> beds;
  for (int row = 0; row < f::kBedRows; ++row)
    for (int col = 0; col < f::kBedColumns; ++col) {
      // Subtracting half of the last index centres the grid on the origin: with 4 columns 5 apart,
      // x runs -7.5, -2.5, 2.5, 7.5.
      const Vec3 at{(float(col) - (f::kBedColumns - 1) * 0.5f) * f::kBedSpacingX, 0,
                    (float(row) - (f::kBedRows - 1) * 0.5f) * f::kBedSpacingZ};
      // The size before the push is the bed's index, so the indices count up along each row
      // without gaps: with 4 columns, row 1 and column 2 give 6.
      beds.push_back(makeBed(w, int(beds.size()), at, produce));
    }
  return beds;
}

// ---- boost pickups ---------------------------------------------------------------------------

Ref burstTemplate(World& w, const BoostKind& kind) {
  const Ref t = w.createTemplate(std::string(kind.name) + "Burst");
  auto* burst = t->add<eng::ParticleBurst>();
  burst->color = kind.effect;
  burst->count = 32;
  return t;
}

Ref pickupTemplate(World& w, const BoostKind& kind) {
  const Ref t = w.createTemplate(kind.name);
  auto* trigger = t->add<eng::Collider>();
  trigger->shape = eng::ColliderShape::Sphere;
  trigger->radius = f::kPickupTriggerRadius;
  trigger->center = {0, f::kPickupHover, 0};
  trigger->isTrigger = true;
  t->add<eng::AudioSource>()->clip = kind.sound();
  auto* boost = t->add<match::OnBoost>();
  boost->nameBoost = kind.name;
  boost->effect = burstTemplate(w, kind);
  // The model is a child of its own so that the spin turns the mesh and leaves the root and its
  // trigger still.
  const Ref model = w.createTemplate("model");
  model->setParent(t, false);
  model->setLocalPosition({0, f::kPickupHover, 0});
  dress(*model, kind.model());
  model->add<match::Rotate>()->RotVector3 = {0, f::kPickupSpin, 0};
  t->add<match::DestroyFar>();  // a boost left far from the player goes as scenery does
  return t;
}

std::vector<Ref> makeBoostPickups(World& w) {
  std::vector<Ref> pickups;
  for (const BoostKind& kind : kBoostKinds) pickups.push_back(pickupTemplate(w, kind));
  return pickups;
}

// ---- farmers ---------------------------------------------------------------------------------

Ref farmerTemplate(World& w) {
  const Ref t = templateWithMesh(w, "farmer", m::farmer());
  t->layer = f::kFarmerLayer;
  auto* body = t->add<eng::Rigidbody>();
  body->isKinematic = true;  // walks by code; contacts still reach it
  auto* capsule = t->add<eng::Collider>();
  capsule->shape = eng::ColliderShape::Capsule;
  capsule->radius = f::kFarmerRadius;
  capsule->height = 1.9f;
  capsule->center = {0, 0.95f, 0};
  t->add<eng::AudioSource>()->clip = sounds::farmerShout();
  t->add<match::Farmer>();
  return t;
}

std::vector<Ref> makeFarmers(World& w) {
  const Ref tpl = farmerTemplate(w);
  const float e = f::kFarmerHomeInset;
  // Four corners and the middles of the two x sides; the silent farmer below takes the middle of
  // the -z side. No home in this list may be the origin, since normalizing a zero vector gives no
  // direction.
  const Vec3 homes[] = {{-e, 0, -e}, {e, 0, -e}, {-e, 0, e}, {e, 0, e}, {-e, 0, 0}, {e, 0, 0}};
  std::vector<Ref> farmers;
  for (const Vec3& home : homes) {
    // Face the middle of the field while dormant.
    const eng::Quat facing = eng::lookRotation(glm::normalize(-home));
    farmers.push_back(w.instantiate(tpl, home, facing));
  }
  // One farmer creeps up silently instead of turning and shouting.
  tpl->get<match::Farmer>()->notTurnAtk = true;
  // The flag goes on the template after the six others were made, so the order matters: set before
  // the loop, it would reach them too.
  farmers.push_back(w.instantiate(tpl, {0, 0, -e}, kNoTurn));
  return farmers;
}

// ---- obstacles, scenery, decoration ----------------------------------------------------------

void solid(eng::GameObject& o, Vec3 size) {
  auto* box = o.add<eng::Collider>();
  box->size = size;
  // Half the height lifts the box so that it stands on the object's origin: a pine 3.5 high gets
  // its centre at 1.75.
  box->center = {0, size.y * 0.5f, 0};
}

void makeObstacles(World& w) {
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < f::kObstaclesPerRing; ++i) {
      const float radius = ring == 0 ? f::kObstacleInnerRing : f::kObstacleOuterRing;
      // Ring 0 has phase 0.25 and ring 1 has 0.75, so the second ring's obstacles stand half a
      // step round from the first's, in line with the gaps.
      const Vec3 at = onRing(radius, i, f::kObstaclesPerRing, 0.5f * float(ring) + 0.25f);
      // The kinds repeat in threes and the second ring starts one further on: ring 0 begins rock,
      // crate, hay bale, and ring 1 begins crate, hay bale, rock.
      const int kind = (i + ring) % 3;
      const Ref o = kind == 0   ? meshObject(w, "rock", m::rock(i))
                    : kind == 1 ? meshObject(w, "crate", m::crate())
                                : meshObject(w, "hayBale", m::hayBale());
      o->setPosition(at);
      solid(*o, kind == 0 ? Vec3(1, 0.8f, 0.9f) : kind == 1 ? Vec3(1) : Vec3(1.4f, 1.1f, 1.1f));
    }
  const Ref tower = meshObject(w, "windmill", m::windmillTower());
  tower->setPosition(f::kWindmillAt);
  solid(*tower, {2, 5, 2});
  const Ref blades = meshObject(w, "blades", m::windmillBlades(), tower);
  // The tower's box reaches 1 in z, so 1.1 keeps the blades just in front of it. They are a
  // separate child so that their spin leaves the tower still.
  blades->setLocalPosition({0, 4.2f, 1.1f});
  blades->add<match::Rotate>()->RotVector3 = {0, 0, f::kBladeSpin};
}

Ref sceneryTemplate(World& w, const std::string& name, eng::MeshRef mesh, Vec3 size) {
  const Ref t = templateWithMesh(w, name, std::move(mesh));
  auto* body = t->add<eng::Rigidbody>();
  body->mass = f::kSceneryMass;
  // Frozen rotation keeps a pushed bush or tree upright.
  body->freezeRotation = true;
  solid(*t, size);
  t->add<match::DestroyFar>();
  return t;
}

void makeGenerators(World& w) {
  const std::vector<Ref> pieces = {
      sceneryTemplate(w, "bush", m::bush(0), {1.2f, 1, 1.2f}),
      sceneryTemplate(w, "roundTree", m::tree(0), {1, 3, 1}),
      sceneryTemplate(w, "pine", m::tree(1), {1, 3.5f, 1}),
      sceneryTemplate(w, "appleTree", m::tree(2), {1, 3, 1}),
      sceneryTemplate(w, "berryBush", m::bush(1), {1.2f, 1, 1.2f}),
  };
  for (int i = 0; i < f::kGenerators; ++i) {
    const Ref spot = w.create("envSpot");
    spot->setPosition(onRing(f::kGeneratorRing, i, f::kGenerators));
    // The volume starts above the ground so the field itself never fills it.
    auto* volume = spot->add<eng::Collider>();
    volume->size = {2.4f, 2, 2.4f};
    // With a height of 2 the volume spans y 0.25 to 2.25.
    volume->center = {0, 1.25f, 0};
    volume->isTrigger = true;
    auto* gen = spot->add<match::GenerateEvnironment>();
    gen->Objects = pieces;
    gen->miniEnv = i % 4 == 0;
  }
}

void makeDecorations(World& w) {
  // Half the grid's width, taken off both axes to centre it. Rows use the column count too, so the
  // grid is square.
  const float half = (f::kDecorationColumns - 1) * 0.5f * f::kDecorationSpacing;
  // In the jitter each remainder is 0 to 4, and taking 2 off makes a shift of -2 to 2. Row 1,
  // column 2 gives 13 % 5 = 3 in both sums, so that piece moves by 1 in x and in z.
  for (int row = 0; row < f::kDecorationColumns; ++row)
    for (int col = 0; col < f::kDecorationColumns; ++col) {
      // A fixed jitter keeps the grid from reading as a grid.
      const Vec3 at{float(col) * f::kDecorationSpacing - half + float((row * 7 + col * 3) % 5) - 2, 0,
                    float(row) * f::kDecorationSpacing - half + float((row * 3 + col * 5) % 5) - 2};
      const bool flower = (row + col) % 4 == 0;
      const Ref o =
          flower ? meshObject(w, "flower", m::flower(row + col)) : meshObject(w, "grass", m::grassTuft());
      o->setPosition(at);
      o->get<eng::MeshRenderer>()->castShadows = false;
      o->add<match::GrassDirtScale>();
    }
}

void handPickupsToController(World& w, const std::vector<Ref>& pickups) {
  // Does nothing when the object or its MatchAssets is absent; the pickups then leave here only in
  // the returned fixtures.
  if (eng::GameObject* main = w.find(Umbrix::kMainSystemObject).get())
    if (auto* assets = main->get<match::MatchAssets>()) assets->BootsPrefabs = pickups;
}

}  // namespace

FieldFixtures buildFieldFixtures(World& world) {
  FieldFixtures out;
  out.produce = makeProduce(world);
  out.beds = makeBeds(world, out.produce);
  out.boostPickups = makeBoostPickups(world);
  out.farmers = makeFarmers(world);
  makeObstacles(world);
  makeGenerators(world);
  makeDecorations(world);
  handPickupsToController(world, out.boostPickups);
  return out;
}

}  // namespace content
