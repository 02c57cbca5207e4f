// Rays against the physics world, filtered collider by collider: a body's shapes may sit on
// different layers, and layers and trigger flags may change at any moment.
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_internal;

namespace {

// Longer rays lose precision in Bullet's single-precision hit fractions.
constexpr float kLongestRay = 10000.0f;

struct RayCollector final : btCollisionWorld::RayResultCallback {
  struct Found {
    const ColliderEntry* entry;
    btScalar fraction;
    btVector3 normal;
  };

  RayCollector(int layerMask, bool hitTriggers, bool nearestOnly)
      : mask(static_cast<unsigned>(layerMask)), triggers(hitTriggers), nearest(nearestOnly) {}

  bool Accepts(const ColliderEntry* entry) const {
    if (!entry) return false;
    const Collider& collider = *entry->collider;
    if (collider.IsDestroyed() || (!triggers && collider.IsTrigger())) return false;
    return (mask >> collider.GetGameObject()->GetLayer()) & 1u;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A body's shapes are told apart one by one as they are hit.
    if (object->getUserIndex() & kBodyObject) return true;
    return Accepts(static_cast<const ColliderEntry*>(object->getUserPointer()));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderEntry* entry = EntryOf(result.m_collisionObject, child);
    if (!Accepts(entry)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_collisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    m_collisionObject = result.m_collisionObject;
    if (nearest) {
      found.assign(1, {entry, result.m_hitFraction, normal});
      m_closestHitFraction = result.m_hitFraction;
    } else {
      found.push_back({entry, result.m_hitFraction, normal});
    }
    return m_closestHitFraction;
  }

  unsigned mask;
  bool triggers;
  bool nearest;
  std::vector<Found> found;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                              bool hitTriggers, bool nearestOnly) {
  const float length = std::min(maxDistance, kLongestRay);
  const float directionLength = glm::length(ray.direction);
  if (!(length > 0) || !std::isfinite(directionLength) || directionLength < 1e-6f ||
      !std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z)) {
    return {};
  }
  SyncTransforms();
  const Vector3 direction = ray.direction / directionLength;
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + direction * length);
  RayCollector collector(layerMask, hitTriggers, nearestOnly);
  collector.m_collisionFilterGroup = -1;
  collector.m_collisionFilterMask = -1;
  impl_->world.rayTest(from, to, collector);

  std::vector<RaycastHit> hits;
  hits.reserve(collector.found.size());
  for (const RayCollector::Found& found : collector.found) {
    RaycastHit hit;
    hit.collider = found.entry->collider;
    hit.distance = found.fraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = glm::normalize(FromBt(found.normal));
    hits.push_back(hit);
  }
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
