// The physics world front: settings, the step, and the hooks the world calls.
#include "platform/physics.h"

#include "platform/game_object.h"
#include "platform/physics_internal.h"
#include "platform/world.h"

namespace eng {

namespace {

// Static and kinematic objects move only by code, which bumps the revision; a dynamic body
// asleep stays put.
bool movesOnlyByCode(const btCollisionObject& o) { return o.isStaticOrKinematicObject() || !o.isActive(); }

// Unmoved since the last step and not moved by Bullet in this one.
bool still(const btCollisionObject& o) {
  const auto* h = static_cast<const PhysicsHandle*>(o.getUserPointer());
  return h && h->stillRevision == o.getUpdateRevisionInternal() && movesOnlyByCode(o);
}

// A pair tested before whose sides both stayed still would find what its manifold holds: Bullet
// tests every pair with an awake side, and static triggers and kinematic bodies never sleep.
void testMovedPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  if (pair.m_algorithm && still(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)) &&
      still(*static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
    return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// After a step: what may count as still in the next. A dynamic body awake now may have moved.
void markStill(const btCollisionWorld& world) {
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& o = *objects[i];
    if (auto* h = static_cast<PhysicsHandle*>(o.getUserPointer()))
      h->stillRevision = movesOnlyByCode(o) ? o.getUpdateRevisionInternal() : -1;
  }
}

}  // namespace

PhysicsWorld::Impl::Impl(World& w, PhysicsWorld& p) : world(w), front(p) {
  for (uint32_t& m : masks) m = 0xffffffffu;
  filter.masks = masks;
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  boxSphere.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  // Static colliders are re-boxed when code moves them; sleeping ones need no work each step.
  dynamics.setForceUpdateAllAabbs(false);
  dispatcher.setNearCallback(testMovedPair);
  // A leader runs out of its box's margin every step, and each time the broadphase takes it out
  // of its tree, puts it back and looks for new pairs. Boxes stretched ahead of the motion by
  // half their size are left for several steps; pairs come a little earlier, contacts the same.
  broadphase.setVelocityPrediction(1);
}

PhysicsWorld::Impl::~Impl() {
  // Bullet objects go before the Bullet world that holds them.
  for (auto& b : bodies) leave(*b);
  for (auto& s : shapes) leave(*s);
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world, *this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
  if (!(dt > 0)) return;
  impl_->sync(false);
  impl_->separate();
  impl_->dynamics.stepSimulation(dt, 0);
  markStill(impl_->dynamics);
  impl_->push();
  impl_->collectTouches();
  impl_->deliver();
}

namespace {
// Layers are bits of a 32-bit mask, and shifting by a negative amount or by 32 and more is
// undefined.
bool validLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) return;
  // Both rows change together so that the matrix stays symmetric. For layers 3 and 5, row 3 gets
  // bit 5 and row 5 gets bit 3.
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  if (collide) {
    impl_->masks[a] |= bitB;
    impl_->masks[b] |= bitA;
  } else {
    impl_->masks[a] &= ~bitB;
    impl_->masks[b] &= ~bitA;
  }
  // Pairs the broadphase already holds were let through by the old matrix.
  for (auto& s : impl_->shapes) impl_->markDirty(*s);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  // The shift binds tighter than the &, so this picks bit b of row a. A layer out of range
  // collides with nothing.
  return validLayer(a) && validLayer(b) && (impl_->masks[a] >> b & 1u);
}

void PhysicsWorld::setSeparationLayer(int layer, bool on) {
  if (!validLayer(layer)) return;
  if (on)
    impl_->separationLayers |= 1u << layer;
  else
    impl_->separationLayers &= ~(1u << layer);
}

bool PhysicsWorld::isSeparationLayer(int layer) const {
  return validLayer(layer) && (impl_->separationLayers >> layer & 1u);
}

void PhysicsWorld::attach(Component& c) {
  if (auto* col = asPhysics<Collider>(c); col && !col->record_) impl_->addShape(*col);
  if (auto* rb = asPhysics<Rigidbody>(c); rb && !rb->record_) impl_->addBody(*rb);
}

void PhysicsWorld::detach(Component& c) {
  if (auto* col = asPhysics<Collider>(c); col && col->record_) impl_->removeShape(*col->record_);
  if (auto* rb = asPhysics<Rigidbody>(c); rb && rb->record_) impl_->removeBody(*rb->record_);
}

void PhysicsWorld::activeChanged(GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* col = asPhysics<Collider>(*c); col && col->record_) {
      impl_->leave(*col->record_);
      impl_->markDirty(*col->record_);
    }
    if (auto* rb = asPhysics<Rigidbody>(*c); rb && rb->record_) {
      impl_->leave(*rb->record_);
      impl_->markDirty(*rb->record_);
    }
  }
}

// ---- components ----------------------------------------------------------------------------

Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass(o.mass),
      isKinematic(o.isKinematic),
      useGravity(o.useGravity),
      freezeRotation(o.freezeRotation),
      velocity(o.velocity) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::enabledChanged() {
  // Without a record the component isn't in the physics world yet, so there is nothing to update.
  if (!record_) return;
  PhysicsWorld::Impl& impl = *gameObject().world().physics().impl_;
  impl.leave(*record_);
  impl.markDirty(*record_);
  // Its triggers come and go with it.
  for (PhysicsShape* m : record_->members) {
    impl.leave(*m);
    impl.markDirty(*m);
  }
}

Collider::Collider(const Collider& o)
    : Component(o),
      shape(o.shape),
      center(o.center),
      size(o.size),
      radius(o.radius),
      height(o.height),
      isTrigger(o.isTrigger),
      pressable(o.pressable) {}
Collider::~Collider() = default;

void Collider::enabledChanged() {
  if (!record_) return;
  PhysicsWorld::Impl& impl = *gameObject().world().physics().impl_;
  // Taken out first, then marked dirty, the same pair of steps as for a change of activity.
  impl.leave(*record_);
  impl.markDirty(*record_);
}

// Changed shape fields take the same path as a change of enabled state: the collider leaves and is
// marked dirty. Before it is attached this does nothing.
void Collider::refresh() { enabledChanged(); }

}  // namespace eng
