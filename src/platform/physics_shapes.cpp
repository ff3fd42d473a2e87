// Bullet shapes and poses built from colliders and transforms.
#include <algorithm>
#include <limits>

#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

namespace {
uint64_t mix(uint64_t h, uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

// The ancestors' part of the stamps of a child of parent.
Stamps chainStamps(const GameObject* parent) {
  // A transform version counts changes of one object only, so the whole chain goes in:
  // a parent that moves moves the child too.
  Stamps s;
  for (const GameObject* p = parent; p; p = p->parentObject()) {
    const uint32_t serial = p->ref().serial();
    s.parents = mix(s.parents, serial);
    s.transform = mix(mix(s.transform, serial), p->transformVersion());
  }
  return s;
}

Stamps withOwn(Stamps chain, const GameObject& o) {
  return {mix(chain.transform, o.transformVersion()), chain.parents};
}

}  // namespace

Stamps stampsOf(const GameObject& o) { return withOwn(chainStamps(o.parentObject()), o); }

std::unique_ptr<btCollisionShape> makeShape(const Collider& c, Vec3 scale) {
  const Vec3 a = glm::abs(scale);
  switch (c.shape) {
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(std::abs(c.radius) * std::max({a.x, a.y, a.z}));
    case ColliderShape::Capsule: {
      const float r = std::abs(c.radius) * std::max(a.x, a.z);
      return std::make_unique<btCapsuleShape>(r, std::max(0.0f, std::abs(c.height) * a.y - 2 * r));
    }
    case ColliderShape::Box:
      break;
  }
  const Vec3 half = glm::abs(c.size) * a * 0.5f;
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Bullet keeps the margin inside the box; a thin box needs a thinner one.
  box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

void setFrozen(btRigidBody& body, bool frozen) {
  body.setAngularFactor(frozen ? 0 : 1);
  // The gyroscopic term turns a spinning body; one that cannot turn has none to work out.
  const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  body.setFlags(frozen ? body.getFlags() & ~gyroscopic : body.getFlags() | gyroscopic);
}

btTransform poseOf(const GameObject& o) { return btTransform(toBt(o.rotation()), toBt(o.position())); }

btTransform colliderPose(const Collider& c) {
  const GameObject& o = c.gameObject();
  const Quat rot = o.rotation();
  return btTransform(toBt(rot), toBt(o.position() + rot * (c.center * o.lossyScale())));
}

PlacementCache::Parent& PlacementCache::parent(const GameObject& p) {
  if (parents_[last_].object == &p) return parents_[last_];
  for (size_t i = 0; i < kParents; ++i)
    if (parents_[i].object == &p) return parents_[last_ = i];
  last_ = next_;
  next_ = (next_ + 1) % kParents;
  Parent& kept = parents_[last_];
  kept.object = &p;
  kept.chain = chainStamps(&p);
  kept.matrix = p.localToWorld();
  // Crowds sit in containers at the origin: a change of place there needs no inverse.
  kept.linearIdentity = glm::mat3(kept.matrix) == glm::mat3(1);
  kept.inverseReady = false;
  kept.rotation = p.rotation();
  kept.scale = p.lossyScale();
  return kept;
}

PlacementCache::Placement PlacementCache::of(const GameObject& o) {
  // An object placed directly (a pet in its crowd's container) holds its placement worked out
  // already, the turn too, which the sums below would normalise again.
  if (o.placedDirectly()) return {o.position(), o.rotation(), o.lossyScale()};
  const Parent& at = parent(*o.parentObject());
  // The same sums as GameObject::position, rotation and lossyScale.
  return {Vec3(at.matrix * Vec4(o.localPosition(), 1)), glm::normalize(at.rotation * o.localRotation()),
          at.scale * o.localScale()};
}

Stamps PlacementCache::stampsOf(const GameObject& o) {
  const GameObject* p = o.parentObject();
  if (!p) return withOwn({}, o);
  return withOwn(parent(*p).chain, o);
}

Vec3 PlacementCache::localDelta(const GameObject& o, Vec3 worldDelta) {
  // Placed directly, a world move is the same local one: no parent to look up.
  if (o.placedDirectly()) return worldDelta;
  Parent& at = parent(*o.parentObject());
  if (at.linearIdentity) return worldDelta;
  // Only the separation pass moves things back; the sync loops never need the inverse.
  if (!at.inverseReady) {
    at.inverseLinear = glm::inverse(glm::mat3(at.matrix));
    at.inverseReady = true;
  }
  return at.inverseLinear * worldDelta;
}

void PlacementCache::moved(const GameObject& o) {
  if (o.children().empty()) return;  // nobody's ancestor
  for (Parent& kept : parents_)
    for (const GameObject* p = kept.object; p; p = p->parentObject())
      if (p == &o) {
        kept.object = nullptr;
        break;
      }
}

float distanceAtLeast(const btCollisionShape& shape, const btTransform& at, const btVector3& p) {
  switch (shape.getShapeType()) {
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      float nearest = std::numeric_limits<float>::infinity();
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        nearest = std::min(
            nearest, distanceAtLeast(*compound.getChildShape(i), at * compound.getChildTransform(i), p));
      return nearest;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return (p - at.getOrigin()).length() - static_cast<const btSphereShape&>(shape).getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 local = at.invXform(p);
      const int up = capsule.getUpAxis();
      btVector3 onAxis(0, 0, 0);
      onAxis[up] = std::clamp(local[up], -capsule.getHalfHeight(), capsule.getHalfHeight());
      return (local - onAxis).length() - capsule.getRadius();
    }
    case BOX_SHAPE_PROXYTYPE: {
      // The sharp box holds the rounded one Bullet's convex tests use.
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      btVector3 outside = at.invXform(p).absolute() - half;
      outside.setMax(btVector3(0, 0, 0));
      return outside.length();
    }
    default:
      return -std::numeric_limits<float>::infinity();
  }
}

PhysicsShape* shapeOf(const btCollisionObject* o, int part) {
  const auto* h = static_cast<const PhysicsHandle*>(o->getUserPointer());
  if (!h) return nullptr;
  if (h->shape) return h->shape;
  if (!h->rigid) return nullptr;
  const auto& parts = h->rigid->parts;
  if (part >= 0 && size_t(part) < parts.size()) return parts[size_t(part)];
  return parts.size() == 1 ? parts[0] : nullptr;
}

}  // namespace eng
