// Records of colliders and rigidbodies: coming, going, and leaving the Bullet world.
#include <algorithm>
#include <limits>

#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

namespace {
// Takes constant time by moving the last record into the gap: with four records, removing index 1
// puts the one from index 3 there and renumbers it. List order is not kept, and `record` is
// destroyed by the pop, so callers must drop every other pointer to it first.
template <class T>
void swapRemove(std::vector<std::unique_ptr<T>>& list, T& record) {
  const size_t i = record.index;
  std::swap(list[i], list.back());
  list[i]->index = i;
  list.pop_back();
}
}  // namespace

void PhysicsWorld::Impl::addShape(Collider& c) {
  auto s = std::make_unique<PhysicsShape>();
  s->collider = &c;
  s->id = nextId++;
  s->index = shapes.size();
  s->handle.shape = s.get();
  recordOf(c) = s.get();
  byId[s->id] = s.get();
  markDirty(*s);
  shapes.push_back(std::move(s));
}

void PhysicsWorld::Impl::addBody(Rigidbody& r) {
  auto b = std::make_unique<PhysicsBody>();
  b->rigidbody = &r;
  b->object = &r.gameObject();
  b->index = bodies.size();
  b->handle.rigid = b.get();
  recordOf(r) = b.get();
  markDirty(*b);
  bodies.push_back(std::move(b));
  // Colliders here and below may belong to the new body now.
  markSubtreeDirty(r.gameObject());
}

void PhysicsWorld::Impl::removeShape(PhysicsShape& s) {
  leave(s);
  if (s.owner) std::erase(s.owner->members, &s);
  // The dirty list holds raw pointers, so the entry has to go before swapRemove frees the record.
  // This comes after leave, which works on the record while it is still whole.
  if (s.dirty) std::erase(dirtyShapes, &s);
  byId.erase(s.id);
  recordOf(*s.collider) = nullptr;
  swapRemove(shapes, s);
}

void PhysicsWorld::Impl::removeBody(PhysicsBody& b) {
  leave(b);
  // leave(b) has already cut its parts loose, so leaving again here takes down members that are
  // standalone, such as triggers. Marked dirty, each looks for a new owner at the next sync.
  for (PhysicsShape* m : b.members) {
    m->owner = nullptr;
    leave(*m);
    markDirty(*m);
  }
  if (b.dirty) std::erase(dirtyBodies, &b);
  recordOf(*b.rigidbody) = nullptr;
  swapRemove(bodies, b);
}

// The flag mirrors presence in the list, so a record is queued once however often it is marked.
void PhysicsWorld::Impl::markDirty(PhysicsShape& s) {
  if (s.dirty) return;
  s.dirty = true;
  dirtyShapes.push_back(&s);
}

void PhysicsWorld::Impl::markDirty(PhysicsBody& b) {
  if (b.dirty) return;
  b.dirty = true;
  dirtyBodies.push_back(&b);
}

void PhysicsWorld::Impl::markSubtreeDirty(GameObject& o) {
  for (const auto& c : o.components()) {
    if (auto* col = asPhysics<Collider>(*c); col && recordOf(*col)) markDirty(*recordOf(*col));
    if (auto* rb = asPhysics<Rigidbody>(*c); rb && recordOf(*rb)) markDirty(*recordOf(*rb));
  }
  for (const Ref& child : o.children())
    if (GameObject* g = child.get()) markSubtreeDirty(*g);
}

void PhysicsWorld::Impl::leave(PhysicsShape& s) {
  if (s.standalone) {
    forgetTouches(s.id);
    dynamics.removeCollisionObject(s.standalone.get());
    s.standalone.reset();
    s.handle.boxedRevision = -1;
    dropKept(standalones, s);
  }
  // A compound must never hold a shape that is about to change, so the body goes too.
  if (s.partOf) {
    // Held by reference because leave(b) nulls s.partOf.
    PhysicsBody& b = *s.partOf;
    leave(b);
    markDirty(b);
  }
}

void PhysicsWorld::Impl::leave(PhysicsBody& b) {
  // The parts are gathered anew when the body is rebuilt.
  b.checkedScale = Vec3(std::numeric_limits<float>::quiet_NaN());
  if (!b.body) return;
  for (PhysicsShape* p : b.parts) {
    forgetTouches(p->id);
    p->partOf = nullptr;
  }
  if (b.kind != BodyKind::Separation) dynamics.removeRigidBody(b.body.get());
  // The Bullet body points at the compound, so it is destroyed first.
  b.body.reset();
  b.handle.boxedRevision = -1;
  // The list is picked by b.kind, which must therefore still be the kind the body was built with;
  // change it only after leaving.
  dropKept(keptListOf(b), b);
  b.compound.reset();
  b.parts.clear();
}

std::vector<PhysicsBody*>& PhysicsWorld::Impl::keptListOf(const PhysicsBody& b) {
  return b.kind == BodyKind::Separation ? separationBodies : simulatedBodies;
}

void PhysicsWorld::Impl::forgetTouches(uint64_t shapeId) {
  std::erase_if(touching,
                [&](const auto& entry) { return entry.second.a == shapeId || entry.second.b == shapeId; });
}

}  // namespace eng
