// Rays against the physics world, filtered collider by collider: a body's shapes may sit on
// different layers, and layers and trigger flags may change at any moment.
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_internal;

namespace {

// Longer rays lose precision in Bullet's single-precision hit fractions.
constexpr float kLongestRay = 10000.0f;

struct RayCollector final : btCollisionWorld::RayResultCallback {
  RayCollector(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, std::vector<RaycastHit>* all)
      : mask(static_cast<unsigned>(layerMask)), triggers(hitTriggers), hits(all) {
    length = std::min(maxDistance, kLongestRay);
    const float directionLength = glm::length(ray.direction);
    valid = length > 0 && std::isfinite(directionLength) && directionLength > 1e-6f &&
            std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z);
    origin = ray.origin;
    direction = valid ? ray.direction / directionLength : Vector3(0.0f);
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = -1;
    // Bullet's default ray against convex shapes is quicker but misses capsules by up to 5 mm.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  void Cast(btCollisionWorld& world) {
    if (valid) world.rayTest(ToBt(origin), ToBt(origin + direction * length), *this);
  }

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
    RaycastHit hit;
    hit.collider = entry->collider;
    hit.distance = result.m_hitFraction * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = normal.fuzzyZero() ? -direction : FromBt(normal.normalized());
    if (hits) {
      hits->push_back(hit);
    } else {
      nearest = hit;
      m_closestHitFraction = result.m_hitFraction;
    }
    return m_closestHitFraction;
  }

  unsigned mask;
  bool triggers;
  bool valid = false;
  float length = 0;
  Vector3 origin{0.0f}, direction{0.0f};
  std::vector<RaycastHit>* hits;  // every hit, or only the nearest when null
  RaycastHit nearest;
};

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  RayCollector collector(ray, maxDistance, layerMask, hitTriggers, nullptr);
  if (!collector.valid) return false;
  SyncTransforms();
  collector.Cast(impl_->world);
  if (!collector.hasHit()) return false;
  hit = collector.nearest;
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  RayCollector collector(ray, maxDistance, layerMask, hitTriggers, &hits);
  if (!collector.valid) return hits;
  SyncTransforms();
  collector.Cast(impl_->world);
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
