#pragma once
// The Bullet side of the physics world. Only the physics sources include this header.
//
// Every Collider has a PhysicsShape record and every Rigidbody a PhysicsBody record. A body is
// one Bullet rigid body whose compound shape holds the solid colliders it owns; static colliders
// and triggers are Bullet collision objects of their own. Separation bodies are built the same
// way but kept out of the Bullet world: a crowd of thousands would swamp its broad phase. The
// separation grid finds what they touch and Bullet's narrow phase tests those pairs.
//
// Records change lazily: components mark them dirty and the next sync rebuilds them, except
// that leaving the world happens at once, so nothing inactive is ever hit or touched.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/crowd_separation.h"
#include "platform/game_object.h"
#include "platform/key_map.h"
#include "platform/physics.h"

namespace eng {

// What a Bullet collision object stands for; its user pointer points here.
struct PhysicsHandle {
  int layer = 0;
  bool collides = true;           // false for a body without solid colliders
  bool trigger = false;           // a trigger volume (standalone objects only)
  PhysicsBody* rigid = nullptr;   // the body it moves with; null when static
  PhysicsShape* shape = nullptr;  // set on standalone objects: the one collider they are
  // The Bullet object's update revision when its box was last worked out; -1 when not since it
  // was made. Static and kinematic objects move only by code, which bumps the revision.
  int boxedRevision = -1;
  int stillRevision = -1;  // update revision after the last step if nothing moved it then; else -1
};

enum class BodyKind { Dynamic, Kinematic, Separation };

struct PhysicsShape {
  PhysicsHandle handle;
  Collider* collider = nullptr;
  uint64_t id = 0;  // never reused, so a pair key can't alias a later collider
  std::unique_ptr<btCollisionShape> shape;
  Vec3 scale{1};                                  // lossy scale the shape was built for
  std::unique_ptr<btCollisionObject> standalone;  // a static collider or a trigger in the world
  PhysicsBody* owner = nullptr;                   // the rigidbody this collider belongs to
  PhysicsBody* partOf = nullptr;                  // the body whose compound holds the shape
  bool onBodyObject = false;                      // while a part: on the body's own object
  uint64_t stamp = 0;                             // transform stamp at the last sync
  uint64_t parents = 0;                           // hash of the ancestors at the last sync
  bool dirty = false;
  size_t index = 0;  // place in Impl::shapes
  size_t kept = 0;   // place in Impl::standalones while it has a standalone object
};

struct PhysicsBody {
  // What the sync and separation passes read of thousands of pets comes first, together.
  PhysicsHandle handle;
  Rigidbody* rigidbody = nullptr;
  GameObject* object = nullptr;  // the rigidbody's, held for the passes over every body
  BodyKind kind = BodyKind::Dynamic;
  bool partsElsewhere = false;  // some part sits on another object than the body's
  float mass = 1;               // as the Bullet body was given it; a separation body's as last synced
  uint64_t stamp = 0;
  // A separation body is kept out of the Bullet world; these place it for the separation pass
  // (the first sphere collider, else a sphere around all colliders) and for ray casts.
  btTransform pose = btTransform::getIdentity();  // its placement; the Bullet body gets it when tested
  Quat rotation{1, 0, 0, 0};                      // the turn pose was built from
  btVector3 sphereCentre{0, 0, 0};                // in the body's frame
  float sphereRadius = 0;
  // The lossy scale the body's object had when its parts, all on that object, were last found
  // built for it: while it stays, the parts' records need no visit. NaN (never equal) until then.
  Vec3 checkedScale{std::numeric_limits<float>::quiet_NaN()};
  float boundRadius = 0;             // around the body's origin, all colliders inside
  bool soleSphere = false;           // its one collider is the separation sphere
  std::vector<PhysicsShape*> parts;  // compound child i is parts[i]
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without solid colliders
  std::unique_ptr<btRigidBody> body;
  std::vector<PhysicsShape*> members;  // every collider owned, in the world or not
  // Settings the Bullet body was given, to see when code changes them.
  bool freezeRotation = false;
  Vec3 gravity{0};
  Vec3 lastVelocity{0};
  bool dirty = false;
  size_t index = 0;  // place in Impl::bodies
  size_t kept = 0;   // place in Impl::separationBodies or Impl::simulatedBodies while built
};

struct Stamps {
  uint64_t transform = 0;  // changes whenever the world placement may have changed
  uint64_t parents = 0;    // changes whenever the chain of ancestors changes
};
Stamps stampsOf(const GameObject& o);

// World placements and stamps of objects, remembering their parents: the loops over bodies
// visit many siblings (crowds under their containers), and crowds mix in the order pets
// joined them. Valid while no ancestor moves.
class PlacementCache {
 public:
  struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };
  Placement of(const GameObject& o);
  Stamps stampsOf(const GameObject& o);  // as eng::stampsOf
  // The change of local position that moves o by worldDelta.
  Vec3 localDelta(const GameObject& o, Vec3 worldDelta);
  // o has just moved: what is kept of its subtree is stale.
  void moved(const GameObject& o);

 private:
  struct Parent {
    const GameObject* object = nullptr;
    Mat4 matrix{1};
    glm::mat3 inverseLinear{1};  // of matrix, worked out when first asked for
    bool inverseReady = false;
    bool linearIdentity = false;  // matrix neither turns nor scales
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Stamps chain;
  };
  static constexpr size_t kParents = 16;  // more than a match has crowds
  Parent& parent(const GameObject& p);    // kept, or worked out over the oldest
  std::array<Parent, kParents> parents_;
  size_t last_ = 0;  // the one asked for last
  size_t next_ = 0;  // the one to work out over next
};

// One pair of colliders in touch after a step.
struct Touch {
  uint64_t a = 0, b = 0;  // shape ids
  Vec3 point{0};
  bool trigger = false;
  bool fresh = false;  // not in touch after the step before
};

// Keeps pairs apart that must never meet: static with static (unless one is a trigger),
// layers cleared in the matrix, and a body with its own triggers.
struct LayerPairFilter : btOverlapFilterCallback {
  const uint32_t* masks = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// The Bullet world, minus work whose results are never used.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Each step Bullet works out the box of every awake object, and static triggers stay awake:
  // here a static or kinematic object unmoved since its box was worked out hands the broadphase
  // the same box again, which does the same work in the same order, minus the sums.
  void updateAabbs() override;
  // Bullet predicts each awake body's motion here for swept tests; a body without a sweep
  // threshold (every body here) only has its hit fraction reset.
  void createPredictiveContacts(btScalar timeStep) override;
};

struct PhysicsWorld::Impl {
  explicit Impl(World& w, PhysicsWorld& p);
  ~Impl();

  World& world;
  PhysicsWorld& front;
  btDefaultCollisionConfiguration config;
  // A sphere on a box (a leader on the ground) is met by the box's own test rather than the
  // general convex one; they are declared before the dispatcher that points to them.
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  LayerPairFilter filter;
  uint32_t masks[32];
  uint32_t separationLayers = 0;

  std::vector<std::unique_ptr<PhysicsShape>> shapes;
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  // The records in the world, kept as they come and go: the loops of a step visit these and
  // never the pooled, inactive ones.
  std::vector<PhysicsShape*> standalones;      // shapes with a standalone object
  std::vector<PhysicsBody*> separationBodies;  // built separation bodies
  std::vector<PhysicsBody*> simulatedBodies;   // built bodies in the Bullet world
  std::unordered_map<uint64_t, PhysicsShape*> byId;
  std::vector<PhysicsShape*> dirtyShapes;
  std::vector<PhysicsBody*> dirtyBodies;
  uint64_t nextId = 1;

  std::vector<std::pair<uint64_t, Touch>> touching;  // pairs in touch after the last step, by key
  std::vector<Touch> began;                          // scratch of the step: contacts and triggers
  CrowdSeparation separation;
  std::vector<SeparationSphere> spheres;
  std::vector<PhysicsBody*> sphereBodies;
  std::vector<Vec3> sphereStarts;
  std::vector<uint32_t> nearby;  // scratch of the separation contact search

  // physics_records.cpp: records coming, going and leaving the world.
  void addShape(Collider& c);
  void addBody(Rigidbody& r);
  void removeShape(PhysicsShape& s);
  void removeBody(PhysicsBody& b);
  void markDirty(PhysicsShape& s);
  void markDirty(PhysicsBody& b);
  void markSubtreeDirty(GameObject& o);
  void leave(PhysicsShape& s);
  void leave(PhysicsBody& b);
  void forgetTouches(uint64_t shapeId);
  std::vector<PhysicsBody*>& keptListOf(const PhysicsBody& b);

  // physics_build.cpp: turning dirty records into Bullet objects.
  void processDirty();
  void resolve(PhysicsShape& s);
  void rebuild(PhysicsBody& b);
  btCollisionShape* buildCompound(PhysicsBody& b, const btTransform& pose);  // the shape to use
  void placeSeparationSphere(PhysicsBody& b);
  BodyKind kindOf(const Rigidbody& r, int layer) const;
  static PhysicsBody* ownerOf(const GameObject& o);  // the nearest rigidbody at or above o

  // physics_sync.cpp: transforms and settings in and out around a step.
  void sync(bool forQuery);
  void pull(PhysicsBody& b, bool forQuery, PlacementCache& placements);
  void pull(PhysicsShape& s);
  void separate();
  void push();
  void raySeparationBodies(Vec3 origin, Vec3 dir, float reach, uint32_t layerMask,
                           btCollisionWorld::RayResultCallback& collector) const;

  // physics_contacts.cpp: what touched, and telling the behaviours.
  enum class Event { Contact, Enter, Stay };
  void collectTouches();
  void collectSeparationTouches();
  void addTouch(PhysicsShape* a, PhysicsShape* b, Vec3 point);
  void deliver();
  PhysicsShape* live(uint64_t shapeId) const;  // null once the collider left the world
  void notify(const Touch& t, uint64_t selfId, uint64_t otherId, Event event);
  void notifyObject(const Touch& t, Ref receiver, uint64_t selfId, uint64_t otherId, Event event);
  std::vector<std::pair<uint64_t, Touch>> now;  // scratch of the step: pairs in touch, as found
  KeySet nowKeys;                               // ... and their keys
};

// A record joins or leaves one of the kept lists; `kept` is its place there.
template <class T>
void keep(std::vector<T*>& list, T& record) {
  record.kept = list.size();
  list.push_back(&record);
}
template <class T>
void dropKept(std::vector<T*>& list, T& record) {
  list[record.kept] = list.back();
  list[record.kept]->kept = record.kept;
  list.pop_back();
}

// The component as a Collider or Rigidbody, else null: the world hands every component of every
// object here, and its kind tells without a cast.
template <class T>
T* asPhysics(Component& c) {
  static_assert(std::is_same_v<T, Collider> || std::is_same_v<T, Rigidbody>);
  constexpr ComponentKind kind =
      std::is_same_v<T, Collider> ? ComponentKind::Collider : ComponentKind::Rigidbody;
  return c.componentKind() == kind ? static_cast<T*>(&c) : nullptr;
}

// Helpers shared by the physics sources (physics_shapes.cpp).
inline int layerOf(const GameObject& o) { return std::clamp(o.layer, 0, 31); }
std::unique_ptr<btCollisionShape> makeShape(const Collider& c, Vec3 scale);
void setFrozen(btRigidBody& body, bool frozen);  // whether it may turn
btTransform poseOf(const GameObject& o);         // position and rotation, no scale
btTransform colliderPose(const Collider& c);     // the pose of the collider's centre
PhysicsShape* shapeOf(const btCollisionObject* o, int part);
// At most the distance from p to the solid of the shape placed at `at`; -infinity for shapes
// colliders never make.
float distanceAtLeast(const btCollisionShape& shape, const btTransform& at, const btVector3& p);
// Whether two Bullet objects may ever touch, by the rules of LayerPairFilter.
bool mayTouch(const PhysicsHandle& a, const PhysicsHandle& b, const uint32_t* masks);
inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace eng
