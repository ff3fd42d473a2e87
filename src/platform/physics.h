#pragma once
// Rigid bodies, colliders, triggers, contacts and ray casts.
//
// An object with a Collider takes part in physics. A Rigidbody on the same object or on an
// ancestor owns the collider: dynamic bodies are simulated, kinematic ones are moved by code.
// A collider with no Rigidbody above it is static. Transforms set by code move the bodies at
// the next step (dynamic ones are teleported, kinematic ones swept so contacts see the motion);
// dynamic bodies write their result back after each step. Inactive objects, disabled colliders
// and disabled rigidbodies (with the colliders they own) leave the physics world and come back
// when active again.
//
// After every step, contacts that began are delivered as onContact to the behaviours of both
// sides, enabled or not (a dormant behaviour can wake up on a touch), and trigger overlaps as
// onTriggerEnter (first step) then onTriggerStay (every step, the first included). A side is the collider's
// object plus, when different, the object of the rigidbody that owns the collider. Two static solid colliders
// never report; a static trigger does report the static colliders inside it. An event whose collider left the
// world or whose object is gone by the time it is delivered (an earlier callback deactivated or destroyed it)
// is skipped.
//
// Separation layers, for crowds of many small spheres moved by code every frame. A
// non-kinematic Rigidbody on a separation layer is a separation body. It is not simulated: no
// gravity, no velocity, and it pushes no other body and is pushed by none. Instead, at each
// step, separation bodies are pushed apart from each other by a spatial-hash pass, each as its
// first sphere collider (or a sphere around all its colliders), the push shared by inverse
// mass; layers that don't collide in the matrix are not separated. The result is written to
// their transforms. Separation bodies still report contacts and trigger overlaps with every
// other body and are hit by ray casts, but report no contacts among themselves.
//
//   physics.setSeparationLayer(kPetLayer, true);
//   pet->add<Rigidbody>()->mass = 0.1f;
//   pet->add<Collider>()->shape = ColliderShape::Sphere;
//
// Keep separation layers from colliding with a ground collider under the crowd (see
// setLayerCollision): every sphere would otherwise be tested against it at every step.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class World;
struct PhysicsBody;
struct PhysicsShape;

class Rigidbody final : public Component {
 public:
  Rigidbody() : Component(ComponentKind::Rigidbody) {}
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  float mass = 1;
  bool isKinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;  // no turning from contacts
  Vec3 velocity{0};             // read after a step; set to push a dynamic body

 private:
  friend class PhysicsWorld;
  void enabledChanged() override;
  PhysicsBody* record_ = nullptr;  // owned by the physics world
};

enum class ColliderShape { Box, Sphere, Capsule };

// Shapes are scaled by the object's lossy scale: a box by each axis, a sphere by the largest
// axis, a capsule's radius by the larger of x and z and its height by y.
class Collider final : public Component {
 public:
  Collider() : Component(ComponentKind::Collider) {}
  Collider(const Collider& o);
  ~Collider() override;

  ColliderShape shape = ColliderShape::Box;
  Vec3 center{0};       // in the object's local space
  Vec3 size{1};         // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2;     // capsule, end to end along local y
  bool isTrigger = false;
  bool pressable = false;  // a control: a press on it does something, beyond stopping the press

  // Call after changing the shape fields of a collider already in the world.
  void refresh();

 private:
  friend class PhysicsWorld;
  void enabledChanged() override;
  PhysicsShape* record_ = nullptr;  // owned by the physics world
};

struct RaycastHit {
  Ref object;  // the hit collider's object
  Collider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();

  Vec3 gravity{0, -9.81f, 0};
  int separationIterations = 4;  // relaxation passes of the separation pass per step

  // One fixed step: push code-moved transforms in, separate, simulate, write dynamic bodies
  // back, then deliver contact and trigger callbacks.
  void step(float dt);
  // Nearest collider (triggers included) hit within maxDistance, on a layer in layerMask.
  // The direction need not be unit length; a zero direction or length hits nothing, and lengths
  // beyond a million units are cut there. A ray starting inside a collider does not hit it.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    uint32_t layerMask = 0xffffffffu) const;
  // Every collider hit, nearest first.
  std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                     uint32_t layerMask = 0xffffffffu) const;
  // Which layers touch each other; all pairs collide by default.
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  // See "Separation layers" above; no layer is one by default.
  void setSeparationLayer(int layer, bool on);
  bool isSeparationLayer(int layer) const;

  // Called by the world when components come, go or change activity.
  void attach(Component& c);
  void detach(Component& c);
  void activeChanged(GameObject& object);

 private:
  struct Impl;
  friend class Rigidbody;
  friend class Collider;
  static PhysicsBody*& recordOf(Rigidbody& r) { return r.record_; }
  static PhysicsShape*& recordOf(Collider& c) { return c.record_; }
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
