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

void PlacementCache::load(const GameObject& parent) {
  parent_ = &parent;
  chain_ = chainStamps(&parent);
  matrix_ = parent.localToWorld();
  // Crowds sit in containers at the origin: a change of place there needs no inverse.
  linearIdentity_ = glm::mat3(matrix_) == glm::mat3(1);
  inverseReady_ = false;
  rotation_ = parent.rotation();
  scale_ = parent.lossyScale();
}

PlacementCache::Placement PlacementCache::of(const GameObject& o) {
  const GameObject* p = o.parentObject();
  if (!p) return {o.localPosition(), o.localRotation(), o.localScale()};
  if (p != parent_) load(*p);
  // The same sums as GameObject::position, rotation and lossyScale.
  return {Vec3(matrix_ * Vec4(o.localPosition(), 1)), glm::normalize(rotation_ * o.localRotation()),
          scale_ * o.localScale()};
}

Stamps PlacementCache::stampsOf(const GameObject& o) {
  const GameObject* p = o.parentObject();
  if (!p) return withOwn({}, o);
  if (p != parent_) load(*p);
  return withOwn(chain_, o);
}

Vec3 PlacementCache::localDelta(const GameObject& o, Vec3 worldDelta) {
  const GameObject* p = o.parentObject();
  if (!p) return worldDelta;
  if (p != parent_) load(*p);
  if (linearIdentity_) return worldDelta;
  // Only the separation pass moves things back; the sync loops never need the inverse.
  if (!inverseReady_) {
    inverseLinear_ = glm::inverse(glm::mat3(matrix_));
    inverseReady_ = true;
  }
  return inverseLinear_ * worldDelta;
}

void PlacementCache::moved(const GameObject& o) {
  for (const GameObject* p = parent_; p; p = p->parentObject())
    if (p == &o) {
      parent_ = nullptr;
      return;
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
