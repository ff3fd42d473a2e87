// Around a step: code-moved transforms and changed settings go in, simulated poses come out.
#include <cstring>
#include <optional>

#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

namespace {
// How many bodies ahead the passes over every body ask for what a body's turn will read.
constexpr size_t kBodyAhead = 8;
}  // namespace

void PhysicsWorld::Impl::sync(bool forQuery) {
  processDirty();
  PlacementCache placements;
  for (PhysicsBody* b : simulatedBodies) pull(*b, forQuery, placements);
  // Thousands of pets: a later body's record, and once that has come its rigidbody and object,
  // are asked for ahead, as the loop waits on memory body by body.
  const size_t n = separationBodies.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 2 * kBodyAhead < n) __builtin_prefetch(separationBodies[i + 2 * kBodyAhead]);
    if (i + kBodyAhead < n) {
      const PhysicsBody& later = *separationBodies[i + kBodyAhead];
      __builtin_prefetch(later.rigidbody);
      __builtin_prefetch(later.object);
    }
    pull(*separationBodies[i], forQuery, placements);
  }
  for (PhysicsShape* s : standalones) pull(*s);
  // Layer, kind or scale changes found above rebuild before anything is tested.
  processDirty();
}

namespace {

// Equal to the bit: the same quaternion makes the same rotation matrix.
bool sameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

void pullSettings(PhysicsBody& b, const Vec3& worldGravity) {
  Rigidbody& r = *b.rigidbody;
  btRigidBody& body = *b.body;
  if (r.mass != b.mass && r.mass > 0) {
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(r.mass, inertia);
    body.setMassProps(r.mass, inertia);
    body.updateInertiaTensor();
    b.mass = r.mass;
  }
  const Vec3 gravity = r.useGravity ? worldGravity : Vec3(0);
  if (gravity != b.gravity) {
    body.setGravity(toBt(gravity));
    body.activate(true);
    b.gravity = gravity;
  }
  if (r.freezeRotation != b.freezeRotation) {
    setFrozen(body, r.freezeRotation);
    if (r.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    b.freezeRotation = r.freezeRotation;
  }
  if (r.velocity != b.lastVelocity) {
    body.setLinearVelocity(toBt(r.velocity));
    body.activate(true);
    b.lastVelocity = r.velocity;
  }
}

}  // namespace

void PhysicsWorld::Impl::pull(PhysicsBody& b, bool forQuery, PlacementCache& placements) {
  Rigidbody& r = *b.rigidbody;
  const GameObject& o = r.gameObject();
  const int layer = layerOf(o);
  if (layer != b.handle.layer || kindOf(r, layer) != b.kind) {
    markDirty(b);
    return;
  }
  if (b.kind == BodyKind::Dynamic) pullSettings(b, front.gravity);
  // Read here, where the rigidbody is at hand, for the separation pass.
  if (b.kind == BodyKind::Separation) b.mass = r.mass;
  const uint64_t stamp = placements.stampsOf(o).transform;
  bool partMoved = false;
  if (b.partsElsewhere)
    for (PhysicsShape* p : b.parts)
      if (!p->onBodyObject) {
        const Stamps ps = stampsOf(p->collider->gameObject());
        // A collider moved off the body's subtree has a new owner.
        if (ps.parents != p->parents) {
          markDirty(*p);
          return;
        }
        partMoved |= ps.transform != p->stamp;
      }
  if (stamp == b.stamp && !partMoved) return;
  b.stamp = stamp;
  const PlacementCache::Placement at = placements.of(o);
  if (b.partsElsewhere || at.scale != b.checkedScale) {
    for (PhysicsShape* p : b.parts)
      // A rescaled collider needs a new shape.
      if ((p->onBodyObject ? at.scale : p->collider->gameObject().lossyScale()) != p->scale) {
        markDirty(*p);
        return;
      }
    b.checkedScale = at.scale;
  }
  // A separation body's pose is built where it is kept: most bodies of a step are these, and
  // most keep their turn while they move.
  btTransform local;
  btTransform& pose = b.kind == BodyKind::Separation ? b.pose : local;
  pose.setOrigin(toBt(at.position));
  if (b.kind != BodyKind::Separation || !sameBits(at.rotation, b.rotation)) {
    pose.setRotation(toBt(at.rotation));
    b.rotation = at.rotation;
  }
  if (b.kind != BodyKind::Separation) {
    b.body->setWorldTransform(pose);
    // A dynamic body set by code jumps there; a kinematic one sweeps, so Bullet derives its velocity.
    if (b.kind == BodyKind::Dynamic) {
      b.body->setInterpolationWorldTransform(pose);
      b.body->activate(true);
    }
  }
  // Only colliders on other objects than the body's need the way back into its frame.
  std::optional<btTransform> toBody;
  for (size_t i = 0; b.partsElsewhere && i < b.parts.size(); ++i)
    if (PhysicsShape& p = *b.parts[i]; !p.onBodyObject) {
      if (!toBody) toBody = pose.inverse();
      b.compound->updateChildTransform(int(i), *toBody * colliderPose(*p.collider), false);
      p.stamp = stampsOf(p.collider->gameObject()).transform;
    }
  if (b.parts.size() > 1) b.compound->recalculateLocalAabb();
  if (forQuery && b.kind != BodyKind::Separation) dynamics.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::pull(PhysicsShape& s) {
  const GameObject& o = s.collider->gameObject();
  const Stamps stamps = stampsOf(o);
  if (layerOf(o) != s.handle.layer || stamps.parents != s.parents) {
    markDirty(s);
    return;
  }
  if (stamps.transform == s.stamp) return;
  s.stamp = stamps.transform;
  if (o.lossyScale() != s.scale) {
    markDirty(s);
    return;
  }
  s.standalone->setWorldTransform(colliderPose(*s.collider));
  dynamics.updateSingleAabb(s.standalone.get());
}

void PhysicsWorld::Impl::separate() {
  spheres.clear();
  sphereBodies.clear();
  for (PhysicsBody* body : separationBodies) {
    PhysicsBody& b = *body;
    if (!b.handle.collides) continue;
    const btVector3 centre = b.pose * b.sphereCentre;
    const float mass = b.mass;
    spheres.push_back({toVec(centre), b.sphereRadius, mass > 0 ? 1 / mass : 1, b.handle.layer});
    sphereBodies.push_back(&b);
  }
  sphereStarts.resize(spheres.size());
  for (size_t i = 0; i < spheres.size(); ++i) sphereStarts[i] = spheres[i].center;
  separation.solve(spheres, masks, front.separationIterations);
  PlacementCache placements;
  const size_t n = spheres.size();
  for (size_t i = 0; i < n; ++i) {
    // The pass waits on memory, body by body: what a later one will read is asked for ahead,
    // its record first and, once that has come, its object.
    if (i + 2 * kBodyAhead < n) {
      const PhysicsBody* later = sphereBodies[i + 2 * kBodyAhead];
      __builtin_prefetch(later);
      __builtin_prefetch(&later->pose.getOrigin());
    }
    if (i + kBodyAhead < n) __builtin_prefetch(sphereBodies[i + kBodyAhead]->object);
    const Vec3 delta = spheres[i].center - sphereStarts[i];
    if (delta == Vec3(0)) continue;
    PhysicsBody& b = *sphereBodies[i];
    b.pose.setOrigin(b.pose.getOrigin() + toBt(delta));
    GameObject& o = *b.object;
    o.setLocalPosition(o.localPosition() + placements.localDelta(o, delta));
    b.stamp = placements.stampsOf(o).transform;
    placements.moved(o);
  }
}

void PhysicsWorld::Impl::push() {
  for (PhysicsBody* kept : simulatedBodies) {
    PhysicsBody& b = *kept;
    btRigidBody& body = *b.body;
    Rigidbody& r = *b.rigidbody;
    r.velocity = b.lastVelocity = toVec(body.getLinearVelocity());
    if (b.kind != BodyKind::Dynamic || !body.isActive()) continue;
    GameObject& o = r.gameObject();
    const btTransform& t = body.getWorldTransform();
    o.setPosition(toVec(t.getOrigin()));
    if (!b.freezeRotation) o.setRotation(toQuat(t.getRotation()));
    b.stamp = stampsOf(o).transform;
  }
}

void DynamicsWorld::updateAabbs() {
  // As the stock pass with all-box updates off: awake objects only, in the world's order.
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (!o->isActive()) continue;
    auto* h = static_cast<PhysicsHandle*>(o->getUserPointer());
    if (h && o->isStaticOrKinematicObject() && h->boxedRevision == o->getUpdateRevisionInternal()) {
      btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      const btVector3 min = proxy->m_aabbMin, max = proxy->m_aabbMax;
      m_broadphasePairCache->setAabb(proxy, min, max, m_dispatcher1);
      continue;
    }
    updateSingleAabb(o);
    // An object Bullet takes out of the simulation for an absurd box is left to it.
    if (h && o->getActivationState() != DISABLE_SIMULATION) h->boxedRevision = o->getUpdateRevisionInternal();
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (m_dispatchInfo.m_useContinuous && body->getCcdSquareMotionThreshold() != 0)
      createPredictiveContactsInternal(&body, 1, timeStep);
    else
      body->setHitFraction(1);
  }
}

}  // namespace eng
