// Contacts and trigger overlaps: found after a step, then told to the behaviours of both sides.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

namespace {

// Bullet keeps manifold points a little beyond touching; only these count as contact.
constexpr float kTouchDistance = 0.001f;

uint64_t pairKey(uint64_t a, uint64_t b) { return a < b ? (a << 32 | b) : (b << 32 | a); }

bool inWorld(const PhysicsShape* s) {
  return s && (s->standalone || s->partOf) && s->collider->isActiveAndEnabled();
}

// The object the collider moves with: its rigidbody's, or its own when static.
Ref bodyObject(const PhysicsShape& s) {
  return s.owner ? s.owner->rigidbody->gameObject().ref() : s.collider->gameObject().ref();
}

}  // namespace

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto* a = static_cast<const PhysicsHandle*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
  const auto* b = static_cast<const PhysicsHandle*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
  if (!a || !b || !a->collides || !b->collides) return false;
  if (!a->rigid && !b->rigid) return false;        // nothing moves: nothing to report
  if (a->rigid == b->rigid) return false;          // a body and its own triggers
  if (a->separation && b->separation) return false;  // the separation pass handles these
  return masks[a->layer] >> b->layer & 1u;
}

void PhysicsWorld::Impl::collectTouches() {
  began.clear();
  std::unordered_map<uint64_t, Touch> now;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() > kTouchDistance) continue;
      PhysicsShape* a = shapeOf(m->getBody0(), p.m_index0);
      PhysicsShape* b = shapeOf(m->getBody1(), p.m_index1);
      if (!a || !b) continue;
      const uint64_t key = pairKey(a->id, b->id);
      if (now.count(key)) continue;
      Touch t{a->id, b->id, toVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
              a->collider->isTrigger || b->collider->isTrigger, !touching.count(key)};
      now.emplace(key, t);
      if (t.trigger || t.fresh) began.push_back(t);
    }
  }
  touching.swap(now);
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

void PhysicsWorld::Impl::notifyObject(const Touch& t, Ref receiver, uint64_t selfId, uint64_t otherId, Event event) {
  for (size_t i = 0;; ++i) {
    // Every call may deactivate, disable or add things: look everything up again.
    GameObject* o = receiver.get();
    PhysicsShape* self = live(selfId);
    PhysicsShape* other = live(otherId);
    if (!o || !self || !other || i >= o->components().size()) return;
    auto* b = dynamic_cast<Behaviour*>(o->components()[i].get());
    if (!b || !b->isActiveAndEnabled()) continue;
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
  }
}

}  // namespace eng
