// Ray casts against every collider in the world, triggers included.
#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics_internal.h"

namespace eng {

namespace {

// Longer rays lose all precision in single floats; nothing in a scene is this far away.
constexpr float kLongestRay = 1e6f;

// Gathers hits from both the Bullet world and the separation bodies, in no order. The closest
// fraction is never lowered from its starting value, so Bullet doesn't shorten the ray after a
// hit.
struct RayHitCollector : btCollisionWorld::RayResultCallback {
  struct Hit {
    PhysicsShape* shape;
    float fraction;
  };
  uint32_t layerMask = 0;
  std::vector<Hit> hits;

  // Stands in for Bullet's own group test. rayTestSingle doesn't call it, which is why
  // raySeparationBodies repeats the same conditions.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* h = static_cast<const PhysicsHandle*>(
        static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    return h && h->collides && (layerMask >> h->layer & 1u);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
    // A compound reports which child was hit through the triangle index.
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (PhysicsShape* s = shapeOf(r.m_collisionObject, part)) hits.push_back({s, r.m_hitFraction});
    return m_closestHitFraction;  // keep looking: every hit is wanted
  }
};

}  // namespace

void PhysicsWorld::Impl::raySeparationBodies(Vec3 origin, Vec3 dir, float reach, uint32_t layerMask,
                                             btCollisionWorld::RayResultCallback& collector) const {
  // Kept out of the Bullet world, they are tested one by one behind a bounding-sphere check.
  const btTransform from(btQuaternion::getIdentity(), toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * reach));
  for (const PhysicsBody* body : separationBodies) {
    const PhysicsBody& b = *body;
    if (!b.handle.collides || !(layerMask >> b.handle.layer & 1u)) continue;
    const Vec3 centre = toVec(b.pose.getOrigin());
    const float along = std::clamp(glm::dot(centre - origin, dir), 0.0f, reach);
    if (glm::distance(origin + dir * along, centre) > b.boundRadius) continue;
    btCollisionWorld::rayTestSingle(from, to, b.body.get(), b.body->getCollisionShape(), b.pose, collector);
  }
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask) const {
  std::vector<RaycastHit> out;
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(len > 1e-6f) || !(maxDistance > 0)) return out;
  // Pending changes have to reach Bullet before the ray is cast.
  impl_->sync(true);
  const Vec3 dir = direction / len;
  const float reach = std::min(maxDistance, kLongestRay);
  RayHitCollector collector;
  collector.layerMask = layerMask;
  impl_->dynamics.rayTest(toBt(origin), toBt(origin + dir * reach), collector);
  impl_->raySeparationBodies(origin, dir, reach, layerMask, collector);
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  for (const auto& h : collector.hits) {
    // Fractions are relative to the shortened reach, not maxDistance: 0.2 of a reach of 50 is 10.
    const float distance = h.fraction * reach;
    out.push_back(
        {h.shape->collider->gameObject().ref(), h.shape->collider, distance, origin + dir * distance});
  }
  return out;
}

// Does the full work of raycastAll, whose sorting puts the nearest hit in front.
std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask) const {
  std::vector<RaycastHit> hits = raycastAll(origin, direction, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace eng
