// The crowd workload through the engine's own objects, behaviours and physics: ten leaders
// walking a 100 x 100 field, each followed by P pets that are pushed apart on a separation
// layer. One iteration is one whole frame of 1/60 s (fixed steps, behaviours, visibility).
// The same walk is also played as plain Bullet rigid bodies, one per pet, in the same process,
// so the gain of the separation layer is measured side by side on whatever machine runs it.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "platform/camera.h"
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

// The same field with nothing of the engine: leaders are kinematic capsules and pets dynamic
// spheres of one Bullet world, moved by the same code and kept apart by Bullet's contacts.
struct BulletField {
  struct Walker {
    btRigidBody* body;
    float turnIn = 0;
  };
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  btCapsuleShape leaderShape{0.5f, 1};
  btSphereShape petShape{0.3f};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<Walker> leaders;
  std::vector<std::pair<btRigidBody*, btRigidBody*>> pets;  // pet, its leader
  std::mt19937 rng{7};
  float accumulator = 0;

  explicit BulletField(int perLeader) {
    dynamics.setGravity({0, 0, 0});
    std::uniform_real_distribution<float> spot(-kField + 10, kField - 10);
    for (int l = 0; l < kLeaders; ++l) {
      const float x = spot(rng), z = spot(rng);
      btRigidBody* leader = add(0, &leaderShape, {x, 1, z});
      leader->setCollisionFlags(leader->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      leader->setActivationState(DISABLE_DEACTIVATION);
      leaders.push_back({leader});
      btVector3 inertia;
      petShape.calculateLocalInertia(0.1f, inertia);
      for (int p = 0; p < perLeader; ++p) {
        btRigidBody* pet = add(0.1f, &petShape, {x, 0, z}, inertia);
        pet->setAngularFactor(0);
        pets.push_back({pet, leader});
      }
    }
  }

  btRigidBody* add(float mass, btCollisionShape* shape, btVector3 at, btVector3 inertia = {0, 0, 0}) {
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(mass, nullptr, shape, inertia));
    bodies.back()->setWorldTransform(pose);
    dynamics.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }

  void walk(Walker& w, float dt) {
    btTransform t = w.body->getWorldTransform();
    const Vec3 p = toVec(t.getOrigin());
    w.turnIn -= dt;
    if (w.turnIn <= 0) {
      w.turnIn = 2;
      eng::Quat q;
      if (std::abs(p.x) > kField - 10 || std::abs(p.z) > kField - 10)
        q = eng::lookRotation(Vec3(0, p.y, 0) - p);
      else
        q = eng::fromEuler({0, std::uniform_real_distribution<float>(0, 360)(rng), 0});
      t.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    }
    t.setOrigin(t.getOrigin() + quatRotate(t.getRotation(), btVector3(0, 0, kSpeed * dt)));
    w.body->setWorldTransform(t);
  }

  static void follow(btRigidBody& pet, const btRigidBody& leader, float dt) {
    btTransform t = pet.getWorldTransform();
    const btQuaternion turn = leader.getWorldTransform().getRotation();
    const Vec3 ahead =
        toVec(t.getOrigin() + quatRotate(t.getRotation(), btVector3(0, 0, kSpeed * 0.5f * dt)));
    const Vec3 to = toVec(leader.getWorldTransform().getOrigin()) - Vec3(0, 1, 0);
    const Vec3 p = eng::lerp(ahead, to, dt * kSpeed * 0.2f);
    t.setOrigin({p.x, p.y, p.z});
    t.setRotation(turn);
    pet.setWorldTransform(t);
    pet.setInterpolationWorldTransform(t);
    pet.activate(true);
  }

  // One frame as the engine plays it: fixed 0.02 s physics steps, then the code moves.
  void frame() {
    accumulator += kFrame;
    while (accumulator >= 0.02f) {
      accumulator -= 0.02f;
      dynamics.stepSimulation(0.02f, 0);
    }
    for (Walker& w : leaders) walk(w, kFrame);
    for (auto& [pet, leader] : pets) follow(*pet, *leader, kFrame);
  }

  static Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
};

template <class Frame>
double msPerFrame(int frames, Frame&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The plain bodies, formed the same way, timed over two seconds of play; once per crowd size,
// as the benchmark library calls a benchmark several times while it settles the iterations.
double plainBulletMsPerFrame(int pets) {
  static std::map<int, double> measured;
  if (auto it = measured.find(pets); it != measured.end()) return it->second;
  BulletField plain(pets);
  for (int i = 0; i < 300; ++i) plain.frame();
  return measured[pets] = msPerFrame(120, [&] { plain.frame(); });
}

void BM_CrowdFrame(benchmark::State& state) {
  CrowdField field(int(state.range(0)));
  // Five seconds of walking first, so the crowds have formed behind their leaders.
  for (int i = 0; i < 300; ++i) field.world.frame(kFrame);
  // Taken at a set frame, so that runs and builds compare exactly.
  const auto [distance, nearest] = field.spread();
  const long contactsBefore = field.contacts();
  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    field.world.frame(kFrame);
    ++frames;
  }
  const double ownMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      double(std::max(frames, 1L));
  const double bulletMs = plainBulletMsPerFrame(int(state.range(0)));
  state.counters["plainBulletMs"] = bulletMs;
  state.counters["xPlainBullet"] = bulletMs / ownMs;
  state.counters["pets"] = double(kLeaders * state.range(0));
  state.counters["meanDistToCentre"] = distance;
  state.counters["nearestMate"] = nearest;
  state.counters["contactsPerFrame"] =
      double(field.contacts() - contactsBefore) / double(std::max(frames, 1L));
}

BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
