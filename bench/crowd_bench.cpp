// The crowd workload through the engine's own objects, behaviours and physics: ten leaders
// walking a 100 x 100 field, each followed by P pets that are pushed apart on a separation
// layer. One iteration is one whole frame of 1/60 s (fixed steps, behaviours, visibility).
// The same walk on plain Bullet is the reference beside the repository (scripts/bench.sh runs
// it on the same core and prints the ratio): its crowd spreads to blob_spread, our
// meanDistToCentre.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/camera.h"
#include "platform/crowd_separation.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace {

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

constexpr int kLeaders = 10;
constexpr float kSpeed = 4;
constexpr float kField = 50;  // half the side of the field
constexpr int kPetLayer = 8;
constexpr float kFrame = 1.0f / 60;
// The reference's rigid-body solver leaves its crowd about as loose as eight relaxation passes
// do (its spread within a few per cent); the game keeps the engine's default four.
constexpr int kReferenceIterations = 8;

struct Leader : eng::Behaviour {
  float speed = kSpeed;
  float turnIn = 0;
  long contacts = 0;
  std::mt19937* rng = nullptr;
  void onFrame() override {
    GameObject& o = gameObject();
    const float dt = world().time.deltaTime;
    turnIn -= dt;
    if (turnIn <= 0) {
      turnIn = 2;
      const Vec3 p = o.position();
      // Near the edge a leader heads back in; elsewhere it picks any heading.
      if (std::abs(p.x) > kField - 10 || std::abs(p.z) > kField - 10)
        o.lookAt(Vec3(0, p.y, 0));
      else
        o.setEulerAngles({0, std::uniform_real_distribution<float>(0, 360)(*rng), 0});
    }
    o.translate({0, 0, speed * dt});
  }
  void onContact(const eng::Contact&) override { ++contacts; }
};

struct Pet : eng::Behaviour {
  Ref leader;
  float speed = kSpeed;
  void onFrame() override {
    GameObject* l = leader.get();
    if (!l) return;
    GameObject& o = gameObject();
    const float dt = world().time.deltaTime;
    o.translate({0, 0, speed * 0.5f * dt});
    o.setPosition(eng::lerp(o.position(), l->position(), dt * speed * 0.2f));
    o.setRotation(l->rotation());
  }
};

std::shared_ptr<eng::Mesh> cubeMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  for (int i = 0; i < 8; ++i) mesh->vertices.push_back({Vec3(i & 1, i >> 1 & 1, i >> 2 & 1) - Vec3(0.5f)});
  mesh->indices = {0, 1, 2, 1, 3, 2};
  mesh->computeBounds();
  return mesh;
}

struct CrowdField {
  eng::World world;
  std::mt19937 rng{7};
  std::vector<Ref> leaders;
  std::vector<std::vector<Ref>> crowds;

  explicit CrowdField(int pets) {
    world.physics().setSeparationLayer(kPetLayer, true);
    world.physics().separationIterations = kReferenceIterations;
    GameObject& cam = *world.create("camera");
    cam.add<eng::Camera>();
    cam.setPosition({0, 40, -40});
    cam.setEulerAngles({45, 0, 0});
    const auto mesh = cubeMesh();
    std::uniform_real_distribution<float> spot(-kField + 10, kField - 10);
    for (int l = 0; l < kLeaders; ++l) {
      GameObject& leader = *world.create(std::to_string(l) + "leader");
      leader.setPosition({spot(rng), 0, spot(rng)});
      auto* c = leader.add<eng::Collider>();
      c->shape = eng::ColliderShape::Capsule;
      c->height = 2;
      c->center = {0, 1, 0};
      leader.add<eng::Rigidbody>()->isKinematic = true;
      leader.add<eng::MeshRenderer>()->mesh = mesh;
      leader.add<Leader>()->rng = &rng;
      leaders.push_back(leader.ref());
      const Ref container = world.create(leader.name() + "Main");
      crowds.emplace_back();
      for (int p = 0; p < pets; ++p) {
        GameObject& pet = *world.create(leader.name() + "Minion", container);
        pet.layer = kPetLayer;
        pet.setPosition(leader.position());
        auto* s = pet.add<eng::Collider>();
        s->shape = eng::ColliderShape::Sphere;
        s->radius = 0.3f;
        auto* r = pet.add<eng::Rigidbody>();
        r->mass = 0.1f;
        r->freezeRotation = true;
        pet.add<eng::MeshRenderer>()->mesh = mesh;
        pet.add<Pet>()->leader = leader.ref();
        crowds.back().push_back(pet.ref());
      }
    }
  }

  long contacts() const {
    long n = 0;
    for (const Ref& l : leaders) n += l->get<Leader>()->contacts;
    return n;
  }

  // Mean distance of a pet to its crowd's centre, and mean distance of a pet to its nearest
  // crowd mate (0.6 is two radii: touching, not overlapping).
  std::pair<double, double> spread() const {
    double distance = 0, nearest = 0, pets = 0;
    for (const auto& crowd : crowds) {
      std::vector<Vec3> at;
      for (const Ref& p : crowd) at.push_back(p->position());
      Vec3 centre(0);
      for (const Vec3& p : at) centre += p;
      centre /= float(at.size());
      for (size_t i = 0; i < at.size(); ++i) {
        distance += glm::distance(at[i], centre);
        float best = 1e9f;
        for (size_t j = 0; j < at.size(); ++j)
          if (j != i) best = std::min(best, glm::distance(at[i], at[j]));
        nearest += best;
      }
      pets += double(at.size());
    }
    return {distance / pets, nearest / pets};
  }
};

void BM_CrowdFrame(benchmark::State& state) {
  CrowdField field(int(state.range(0)));
  // Five seconds of walking first, so the crowds have formed behind their leaders.
  for (int i = 0; i < 300; ++i) field.world.frame(kFrame);
  // Taken at a set frame, so that runs and builds compare exactly.
  const auto [distance, nearest] = field.spread();
  const long contactsBefore = field.contacts();
  long frames = 0;
  for (auto _ : state) {
    field.world.frame(kFrame);
    ++frames;
  }
  state.counters["pets"] = double(kLeaders * state.range(0));
  state.counters["meanDistToCentre"] = distance;
  state.counters["nearestMate"] = nearest;
  state.counters["contactsPerFrame"] =
      double(field.contacts() - contactsBefore) / double(std::max(frames, 1L));
}

BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

// The separation solve alone, on the pets where the same five seconds of walking left them:
// nearly half of a frame's time, measured without the noise of the rest of it.
void BM_CrowdSolve(benchmark::State& state) {
  CrowdField field(int(state.range(0)));
  for (int i = 0; i < 300; ++i) field.world.frame(kFrame);
  std::vector<eng::SeparationSphere> crowd;
  for (const auto& pets : field.crowds)
    for (const Ref& p : pets)
      crowd.push_back(
          {p->position(), p->get<eng::Collider>()->radius, 1 / p->get<eng::Rigidbody>()->mass, kPetLayer});
  uint32_t masks[32] = {};
  masks[kPetLayer] = 1u << kPetLayer;
  eng::CrowdSeparation separation;
  std::vector<eng::SeparationSphere> spheres;
  for (auto _ : state) {
    spheres = crowd;
    separation.solve(spheres, masks, kReferenceIterations);
    benchmark::DoNotOptimize(spheres.data());
  }
  state.counters["pets"] = double(crowd.size());
}

BENCHMARK(BM_CrowdSolve)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
