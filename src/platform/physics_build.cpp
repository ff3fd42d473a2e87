// Turning dirty records into Bullet objects: standalone colliders and compound bodies.
#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

// Walks up from the object itself, so a Rigidbody on the object wins over one on an ancestor, and
// the nearest ancestor over those above it. A disabled Rigidbody still counts as the owner.
PhysicsBody* PhysicsWorld::Impl::ownerOf(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parentObject())
    if (Rigidbody* r = p->get<Rigidbody>()) return recordOf(*r);
  return nullptr;
}

void PhysicsWorld::Impl::processDirty() {
  // Colliders first: they decide which bodies they belong to, and bodies then gather them.
  while (!dirtyShapes.empty() || !dirtyBodies.empty()) {
    // Resolving a collider can mark bodies dirty, so each list is swapped out before it is walked
    // and the outer loop runs until both are empty.
    std::vector<PhysicsShape*> shapesNow;
    shapesNow.swap(dirtyShapes);
    for (PhysicsShape* s : shapesNow) {
      // Cleared before the work, so a mark made during it is not wiped afterwards.
      s->dirty = false;
      resolve(*s);
    }
    std::vector<PhysicsBody*> bodiesNow;
    bodiesNow.swap(dirtyBodies);
    for (PhysicsBody* b : bodiesNow) {
      b->dirty = false;
      rebuild(*b);
    }
  }
}

void PhysicsWorld::Impl::resolve(PhysicsShape& s) {
  // The old Bullet object points at the shape replaced below, so it has to go first.
  leave(s);
  Collider& c = *s.collider;
  const GameObject& o = c.gameObject();
  PhysicsBody* owner = ownerOf(o);
  if (owner != s.owner) {
    if (s.owner) {
      std::erase(s.owner->members, &s);
      // The old owner's compound may still hold this shape, so that body is rebuilt without it.
      markDirty(*s.owner);
    }
    s.owner = owner;
    if (owner) owner->members.push_back(&s);
  }
  const Stamps stamps = stampsOf(o);
  s.stamp = stamps.transform;
  s.parents = stamps.parents;
  s.scale = o.lossyScale();
  s.shape = makeShape(c, s.scale);
  s.handle.layer = layerOf(o);
  s.handle.rigid = owner;
  s.handle.trigger = c.isTrigger;
  // A collider whose rigidbody is disabled stays out altogether; it does not turn into a static
  // one.
  if (!c.isActiveAndEnabled() || (owner && !owner->rigidbody->isActiveAndEnabled())) return;
  if (owner && !c.isTrigger) {
    markDirty(*owner);  // the body takes the shape in when it is rebuilt
    return;
  }
  // What gets here is a static collider or a trigger. Triggers stay out of the compound even when
  // a body owns them.
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(s.shape.get());
  obj->setWorldTransform(colliderPose(c));
  obj->setUserPointer(&s.handle);
  if (owner) {
    // A trigger riding on a body follows it every step.
    obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    obj->setActivationState(DISABLE_DEACTIVATION);
  } else {
    obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    // Bullet tests a pair only when one side is awake; a static trigger stays awake so that
    // it sees static colliders inside it.
    if (!c.isTrigger) obj->setActivationState(ISLAND_SLEEPING);
  }
  if (c.isTrigger)
    obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  s.standalone = std::move(obj);
  keep(standalones, s);
  dynamics.addCollisionObject(s.standalone.get());
}

BodyKind PhysicsWorld::Impl::kindOf(const Rigidbody& r, int layer) const {
  // Kinematic is asked first, so a kinematic body on a separation layer remains kinematic.
  if (r.isKinematic) return BodyKind::Kinematic;
  if (separationLayers >> layer & 1u) return BodyKind::Separation;
  return BodyKind::Dynamic;
}

void PhysicsWorld::Impl::placeSeparationSphere(PhysicsBody& b) {
  b.sphereRadius = 0;
  b.boundRadius = 0;
  for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
    const btCollisionShape* shape = b.compound->getChildShape(i);
    const btVector3& at = b.compound->getChildTransform(i).getOrigin();
    btVector3 centre;
    btScalar radius;
    shape->getBoundingSphere(centre, radius);
    // Distances are summed from the body's origin, so the bound holds however the body is turned:
    // a sphere of radius 0.5 at (3, 0, 4) gives 5 + 0 + 0.5 = 5.5.
    b.boundRadius = std::max(b.boundRadius, float(at.length() + centre.length() + radius));
    // A radius of 0 means no sphere has been found yet, so the first sphere child is kept.
    if (b.sphereRadius == 0 && shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      b.sphereCentre = at;
      b.sphereRadius = static_cast<const btSphereShape*>(shape)->getRadius();
    }
  }
  // Decided before the fallback below, which gives a radius to bodies without any sphere; a lone
  // box must not pass for a sole sphere.
  b.soleSphere = b.sphereRadius > 0 && b.compound->getNumChildShapes() == 1;
  if (b.sphereRadius == 0 && b.compound->getNumChildShapes() > 0) {
    btVector3 centre;
    btScalar radius;
    b.compound->getBoundingSphere(centre, radius);
    b.sphereCentre = centre;
    b.sphereRadius = radius;
  }
}

// Appends to parts, which must be empty on entry. Children are added in the same order, so child
// index i is parts[i].
btCollisionShape* PhysicsWorld::Impl::buildCompound(PhysicsBody& b, const btTransform& pose) {
  for (PhysicsShape* m : b.members)
    if (!m->collider->isTrigger && m->collider->isActiveAndEnabled() && m->shape) b.parts.push_back(m);
  // Child poses are relative to the body: with an unrotated body at x = 10, a collider at x = 12
  // becomes a child at x = 2.
  const btTransform toBody = pose.inverse();
  // Few children are cheaper to test one by one than through a tree.
  b.compound = std::make_unique<btCompoundShape>(b.parts.size() > 8);
  b.partsElsewhere = false;
  for (PhysicsShape* p : b.parts) {
    b.compound->addChildShape(toBody * colliderPose(*p->collider), p->shape.get());
    p->partOf = &b;
    p->onBodyObject = &p->collider->gameObject() == &b.rigidbody->gameObject();
    b.partsElsewhere |= !p->onBodyObject;
    p->stamp = stampsOf(p->collider->gameObject()).transform;
  }
  if (!b.parts.empty()) return b.compound.get();
  // A body without solid colliders still needs a shape to exist in Bullet; rebuild sets collides
  // to false for it, so mayTouch turns down its pairs.
  if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.01f);
  return b.placeholder.get();
}

// Makes a new Bullet body from the component's current settings. An inactive rigidbody is only
// taken out.
void PhysicsWorld::Impl::rebuild(PhysicsBody& b) {
  leave(b);
  Rigidbody& r = *b.rigidbody;
  if (!r.isActiveAndEnabled()) return;
  const GameObject& o = r.gameObject();
  const int layer = layerOf(o);
  b.kind = kindOf(r, layer);
  const btTransform pose = poseOf(o);
  btCollisionShape* shape = buildCompound(b, pose);
  b.handle.layer = layer;
  b.handle.collides = !b.parts.empty();
  const bool dynamic = b.kind == BodyKind::Dynamic;
  // Bullet does not simulate a body of zero mass, which suits the kinematic and separation kinds.
  const float mass = dynamic ? r.mass : 0;
  btVector3 inertia(0, 0, 0);
  if (dynamic && mass > 0) shape->calculateLocalInertia(mass, inertia);
  b.body =
      std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
  keep(keptListOf(b), b);
  btRigidBody& body = *b.body;
  // There is no motion state to supply the pose, so both transforms are set by hand.
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  body.setUserPointer(&b.handle);
  // Each body keeps its own gravity (none without useGravity), which the world's would replace.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // A separation body is never added to the Bullet world; collectSeparationTouches tests it
  // against the objects there.
  if (b.kind == BodyKind::Separation) {
    b.pose = pose;
    b.rotation = o.rotation();
    placeSeparationSphere(b);
  } else {
    if (!dynamic) {
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setActivationState(DISABLE_DEACTIVATION);
    }
    if (r.freezeRotation) setFrozen(body, true);
    dynamics.addRigidBody(&body);
  }
  b.gravity = r.useGravity ? front.gravity : Vec3(0);
  body.setGravity(toBt(b.gravity));
  // The new body starts at rest, so the component's velocity is handed over to keep it moving
  // through a rebuild.
  if (dynamic) body.setLinearVelocity(toBt(r.velocity));
  b.mass = r.mass;
  b.freezeRotation = r.freezeRotation;
  b.lastVelocity = r.velocity;
  b.stamp = stampsOf(o).transform;
}

}  // namespace eng
