// Contacts and trigger overlaps: found after a step, then told to the behaviours of both sides.
#include <algorithm>
#include <limits>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

namespace {

// Bullet keeps manifold points a little beyond touching; only these count as contact.
constexpr float kTouchDistance = 0.001f;
// Far beyond touching and beyond any rounding of either test: a pair this far apart is never
// handed to Bullet's pair test.
constexpr float kSurelyApart = 0.01f;

uint64_t pairKey(uint64_t a, uint64_t b) { return a < b ? (a << 32 | b) : (b << 32 | a); }

bool byKey(const std::pair<uint64_t, Touch>& x, const std::pair<uint64_t, Touch>& y) {
  return x.first < y.first;
}

bool inWorld(const PhysicsShape* s) {
  return s && (s->standalone || s->partOf) && s->collider->isActiveAndEnabled();
}

// The object the collider moves with: its rigidbody's, or its own when static.
Ref bodyObject(const PhysicsShape& s) {
  return s.owner ? s.owner->rigidbody->gameObject().ref() : s.collider->gameObject().ref();
}

}  // namespace

bool mayTouch(const PhysicsHandle& a, const PhysicsHandle& b, const uint32_t* masks) {
  if (!a.collides || !b.collides) return false;
  // Two static solids never report; a static trigger still sees what lies in it.
  if (!a.rigid && !b.rigid && !a.trigger && !b.trigger) return false;
  if (a.rigid && a.rigid == b.rigid) return false;  // a body and its own triggers
  return masks[a.layer] >> b.layer & 1u;
}

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto* a = static_cast<const PhysicsHandle*>(
      static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
  const auto* b = static_cast<const PhysicsHandle*>(
      static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
  return a && b && mayTouch(*a, *b, masks);
}

namespace {

// The deepest point of one pair, with the parts of both sides that meet there.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* first = nullptr;
  bool found = false;
  int part0 = -1, part1 = -1;
  float depth = kTouchDistance;
  btVector3 point{0, 0, 0};

  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper*, int, int index1) override {
    const bool inOrder = w0->getCollisionObject() == first;
    take(p.getDistance(), p.getPositionWorldOnA(), p.getPositionWorldOnB(), inOrder ? index0 : index1,
         inOrder ? index1 : index0);
    return 0;
  }
  // A point at that distance between the sides, with the parts of the first side and the other.
  void take(float distance, const btVector3& onA, const btVector3& onB, int firstPart, int otherPart) {
    if (distance > depth) return;
    depth = distance;
    found = true;
    part0 = firstPart;
    part1 = otherPart;
    point = (onA + onB) * 0.5f;
  }
};

// The points of one pair of children, as the pair test hands them on.
struct ChildPairResult : btManifoldResult {
  ChildPairResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, DeepestPoint& to,
                  int firstPart, int otherPart)
      : btManifoldResult(a, b), deepest(to), firstPart(firstPart), otherPart(otherPart) {}
  void addContactPoint(const btVector3& normalOnB, const btVector3& onB, btScalar distance) override {
    deepest.take(distance, onB + normalOnB * distance, onB, firstPart, otherPart);
  }
  DeepestPoint& deepest;
  int firstPart, otherPart;
};

// The children's own test, as a compound's algorithm makes it for them.
void testChildren(btCollisionWorld& world, const btCollisionObjectWrapper& a,
                  const btCollisionObjectWrapper& b, ChildPairResult& result) {
  btDispatcher& dispatcher = *world.getDispatcher();
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  if (!algorithm) return;
  algorithm->processCollision(&a, &b, world.getDispatchInfo(), &result);
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
}

// Bullet's pair test of a body of one child (a pet) against an object, without the compound
// algorithms it builds around the children's own for every test, which cost more than the test.
// Each step is theirs: the children placed in their objects, their boxes checked, then the
// children's own algorithm, the other's child first when the other is a compound too.
void testOneChild(btCollisionWorld& world, const btCollisionObject& body, const btCollisionObject& other,
                  DeepestPoint& deepest) {
  const auto& compound = static_cast<const btCompoundShape&>(*body.getCollisionShape());
  const btCollisionShape& otherShape = *other.getCollisionShape();
  const auto* otherCompound =
      otherShape.isCompound() ? static_cast<const btCompoundShape*>(&otherShape) : nullptr;
  const btCollisionObjectWrapper top(nullptr, &compound, &body, body.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper otherTop(nullptr, &otherShape, &other, other.getWorldTransform(), -1, -1);
  const btCollisionShape& child = *compound.getChildShape(0);
  const btTransform at = body.getWorldTransform() * compound.getChildTransform(0);
  btVector3 min0, max0, min1, max1;
  child.getAabb(at, min0, max0);
  otherShape.getAabb(other.getWorldTransform(), min1, max1);
  if (!TestAabbAgainstAabb2(min0, max0, min1, max1)) return;
  const btCollisionObjectWrapper childWrap(&top, &child, &body, at, -1, 0);
  if (!otherCompound) {
    ChildPairResult result(&childWrap, &otherTop, deepest, 0, -1);
    testChildren(world, childWrap, otherTop, result);
    return;
  }
  const btCollisionShape& otherChild = *otherCompound->getChildShape(0);
  const btTransform otherAt = other.getWorldTransform() * otherCompound->getChildTransform(0);
  otherChild.getAabb(otherAt, min1, max1);
  if (!TestAabbAgainstAabb2(min1, max1, min0, max0)) return;
  const btCollisionObjectWrapper otherChildWrap(&otherTop, &otherChild, &other, otherAt, -1, 0);
  ChildPairResult result(&childWrap, &otherChildWrap, deepest, 0, 0);
  testChildren(world, otherChildWrap, childWrap, result);
}

// A plain shape, or a compound holding one.
bool oneChild(const btCollisionShape& s) {
  return !s.isCompound() || static_cast<const btCompoundShape&>(s).getNumChildShapes() == 1;
}

}  // namespace

void PhysicsWorld::Impl::collectTouches() {
  began.clear();
  now.clear();
  nowKeys.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() > kTouchDistance) continue;
      PhysicsShape* a = shapeOf(m->getBody0(), p.m_index0);
      PhysicsShape* b = shapeOf(m->getBody1(), p.m_index1);
      addTouch(a, b, toVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f));
    }
  }
  collectSeparationTouches();
  std::sort(now.begin(), now.end(), byKey);
  touching.swap(now);
}

void PhysicsWorld::Impl::collectSeparationTouches() {
  // Separation bodies are not in the Bullet world: every Bullet object looks up the ones
  // near it in the separation grid, and Bullet's narrow phase tests each pair.
  // Most objects lie away from every crowd: a box around all the spheres rules them out
  // before the grid is asked, as the grid's own test of each sphere would.
  uint32_t present = 0;
  Vec3 lowest(std::numeric_limits<float>::infinity()), highest(-std::numeric_limits<float>::infinity());
  for (const SeparationSphere& s : spheres) {
    present |= 1u << s.layer;
    lowest = glm::min(lowest, s.center - s.radius);
    highest = glm::max(highest, s.center + s.radius);
  }
  const btCollisionObjectArray& objects = dynamics.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* x = objects[i];
    const auto* h = static_cast<const PhysicsHandle*>(x->getUserPointer());
    if (!h || !h->collides || !(masks[h->layer] & present)) continue;
    const btBroadphaseProxy* box = x->getBroadphaseHandle();
    const Vec3 lo = toVec(box->m_aabbMin), hi = toVec(box->m_aabbMax);
    if (glm::any(glm::lessThan(highest, lo)) || glm::any(glm::greaterThan(lowest, hi))) continue;
    separation.query(lo, hi, nearby);
    for (uint32_t k : nearby) {
      PhysicsBody& b = *sphereBodies[k];
      if (!mayTouch(b.handle, *h, masks)) continue;
      // Most pets near an object's box do not touch the object: a bound spares the pair test.
      const btVector3 centre = b.soleSphere ? toBt(spheres[k].center) : b.pose.getOrigin();
      const float radius = b.soleSphere ? b.sphereRadius : b.boundRadius;
      if (distanceAtLeast(*x->getCollisionShape(), x->getWorldTransform(), centre) - radius > kSurelyApart)
        continue;
      b.body->setWorldTransform(b.pose);
      DeepestPoint deepest;
      deepest.first = b.body.get();
      if (b.parts.size() == 1 && oneChild(*x->getCollisionShape()))
        testOneChild(dynamics, *b.body, *x, deepest);
      else
        dynamics.contactPairTest(b.body.get(), x, deepest);
      if (deepest.found)
        addTouch(shapeOf(b.body.get(), deepest.part0), shapeOf(x, deepest.part1), toVec(deepest.point));
    }
  }
}

void PhysicsWorld::Impl::addTouch(PhysicsShape* a, PhysicsShape* b, Vec3 point) {
  if (!a || !b) return;
  const uint64_t key = pairKey(a->id, b->id);
  if (!nowKeys.insert(key).second) return;  // the first point found of a pair stands for it
  const bool fresh = !std::binary_search(touching.begin(), touching.end(), std::pair(key, Touch{}), byKey);
  const Touch t{a->id, b->id, point, a->collider->isTrigger || b->collider->isTrigger, fresh};
  now.emplace_back(key, t);
  if (t.trigger || t.fresh) began.push_back(t);
}

void PhysicsWorld::Impl::deliver() {
  for (const Touch& t : began) {
    if (!t.trigger) {
      notify(t, t.a, t.b, Event::Contact);
      notify(t, t.b, t.a, Event::Contact);
      continue;
    }
    if (t.fresh) {
      notify(t, t.a, t.b, Event::Enter);
      notify(t, t.b, t.a, Event::Enter);
    }
    notify(t, t.a, t.b, Event::Stay);
    notify(t, t.b, t.a, Event::Stay);
  }
}

PhysicsShape* PhysicsWorld::Impl::live(uint64_t id) const {
  auto it = byId.find(id);
  return it != byId.end() && inWorld(it->second) ? it->second : nullptr;
}

void PhysicsWorld::Impl::notify(const Touch& t, uint64_t selfId, uint64_t otherId, Event event) {
  PhysicsShape* self = live(selfId);
  if (!self) return;
  const Ref own = self->collider->gameObject().ref();
  const Ref carrier = bodyObject(*self);
  notifyObject(t, own, selfId, otherId, event);
  if (!(carrier == own)) notifyObject(t, carrier, selfId, otherId, event);
}

void PhysicsWorld::Impl::notifyObject(const Touch& t, Ref receiver, uint64_t selfId, uint64_t otherId,
                                      Event event) {
  GameObject* o = receiver.get();
  PhysicsShape* other = live(otherId);
  bool present = o && other && live(selfId);
  for (size_t i = 0; present && i < o->components().size(); ++i) {
    Component& c = *o->components()[i];
    if (c.componentKind() != ComponentKind::Behaviour) continue;
    auto* b = static_cast<Behaviour*>(&c);
    if (!b->isOnActiveObject()) continue;
    switch (event) {
      case Event::Contact:
        b->onContact(Contact{bodyObject(*other), other->collider, t.point});
        break;
      case Event::Enter:
        b->onTriggerEnter(*other->collider);
        break;
      case Event::Stay:
        b->onTriggerStay(*other->collider);
        break;
    }
    // The call may have deactivated, disabled or added things: look everything up again.
    o = receiver.get();
    other = live(otherId);
    present = o && other && live(selfId);
  }
}

}  // namespace eng
