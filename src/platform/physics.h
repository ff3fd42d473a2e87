#pragma once
// Rigid bodies, colliders, triggers, contacts and ray casts.
//
// An object with a Collider takes part in physics; a Rigidbody on the same object makes it
// move (dynamic) or be moved by code (kinematic). Transforms set by code move the bodies;
// dynamic bodies write their result back after each step. Inactive objects and disabled
// colliders leave the physics world. After every step, contacts that began are delivered as
// onContact to the behaviours of both objects, and trigger overlaps as onTriggerEnter (first
// step) and onTriggerStay (every step) to the behaviours of the trigger's object and of the other.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class World;

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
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
  void* body_ = nullptr;  // owned by the physics world
};

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& o);
  ~Collider() override;

  ColliderShape shape = ColliderShape::Box;
  Vec3 center{0};      // in the object's local space
  Vec3 size{1};        // box
  float radius = 0.5f; // sphere, capsule
  float height = 2;    // capsule, along local y
  bool isTrigger = false;

  // Call after changing the shape fields of a collider already in the world.
  void refresh();

 private:
  friend class PhysicsWorld;
  void enabledChanged() override;
  void* shape_ = nullptr;  // owned by the physics world
};

struct RaycastHit {
  Ref object;
  Collider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();

  Vec3 gravity{0, -9.81f, 0};

  // One fixed step: push code-moved transforms in, simulate, write dynamic bodies back,
  // then deliver contact and trigger callbacks.
  void step(float dt);
  // Nearest collider (triggers included) hit within maxDistance.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    uint32_t layerMask = 0xffffffffu) const;
  // Which layers touch each other; all pairs collide by default.
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // Called by the world when components come, go or change activity.
  void attach(Component& c);
  void detach(Component& c);
  void activeChanged(GameObject& object);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
