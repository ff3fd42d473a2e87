// Placeholder until the Bullet-backed physics world lands: nothing collides, rays hit nothing.
#include "platform/physics.h"

#include "platform/world.h"

namespace eng {

struct PhysicsWorld::Impl {
  bool matrix[32][32];
};

Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o), mass(o.mass), isKinematic(o.isKinematic), useGravity(o.useGravity),
      freezeRotation(o.freezeRotation), velocity(o.velocity) {}
Rigidbody::~Rigidbody() = default;
void Rigidbody::enabledChanged() {}

Collider::Collider(const Collider& o)
    : Component(o), shape(o.shape), center(o.center), size(o.size), radius(o.radius), height(o.height),
      isTrigger(o.isTrigger) {}
Collider::~Collider() = default;
void Collider::enabledChanged() {}
void Collider::refresh() {}

PhysicsWorld::PhysicsWorld(World&) : impl_(std::make_unique<Impl>()) {
  for (auto& row : impl_->matrix)
    for (bool& b : row) b = true;
}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}
std::optional<RaycastHit> PhysicsWorld::raycast(Vec3, Vec3, float, uint32_t) const { return std::nullopt; }
void PhysicsWorld::setLayerCollision(int a, int b, bool collide) { impl_->matrix[a][b] = impl_->matrix[b][a] = collide; }
bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->matrix[a][b]; }
void PhysicsWorld::attach(Component&) {}
void PhysicsWorld::detach(Component&) {}
void PhysicsWorld::activeChanged(GameObject&) {}

}  // namespace eng
