// Rays against the physics world, filtered collider by collider: a body's shapes may sit on
// different layers, and layers and trigger flags may change at any moment. A cast gathers the
// hits for more layers than one query asks for and remembers them (RayMemo); each query then
// keeps those its mask and trigger flag accept, as they stand when it asks.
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

// A ray as it is cast, and what the caller looks for along it.
struct RayQuery {
  RayQuery(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers)
      : mask(static_cast<unsigned>(layerMask)), triggers(hitTriggers) {
    length = std::min(maxDistance, kLongestRay);
    const float directionLength = glm::length(ray.direction);
    valid = length > 0 && std::isfinite(directionLength) && directionLength > 1e-6f &&
            std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z);
    origin = ray.origin;
    direction = valid ? ray.direction / directionLength : Vector3(0.0f);
  }

  bool SameRay(const RayMemo& memo) const {
    return memo.origin == origin && memo.direction == direction && memo.length == length;
  }

  bool Accepts(const ColliderEntry* entry) const {
    const Collider& collider = *entry->collider;
    if (collider.IsDestroyed() || (!triggers && collider.IsTrigger())) return false;
    return (mask >> collider.GetGameObject()->GetLayer()) & 1u;
  }

  RaycastHit HitAt(const RayMemo::Hit& found) const {
    RaycastHit hit;
    hit.collider = found.entry->collider;
    hit.distance = found.fraction * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = found.normal;
    return hit;
  }

  unsigned mask;
  bool triggers;
  bool valid = false;
  float length = 0;
  Vector3 origin{0.0f}, direction{0.0f};
};

// Every collider the ray passes through: all the shapes of bodies (told apart by layer as they
// are hit) and the other colliders on the layers cast for. Bullet reports a hit only while its
// fraction is below m_closestHitFraction, which stays at 1 here, so each collider's own fraction
// is kept; the nearest accepted one is what a cast for one mask alone would find.
struct HitCollector final : btCollisionWorld::RayResultCallback {
  HitCollector(const RayQuery& query, unsigned castLayers, RayMemo& memo)
      : direction(query.direction), layers(castLayers), hits(memo.hits), passedBy(memo.passedBy) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = -1;
    // Bullet's default ray against convex shapes is quicker but misses capsules by up to 5 mm.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  static bool Present(const ColliderEntry* entry) { return entry && !entry->collider->IsDestroyed(); }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A body's shapes are told apart one by one as they are hit.
    if (object->getUserIndex() & kBodyObject) return true;
    const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
    if (!Present(entry)) return false;
    if ((layers >> entry->collider->GetGameObject()->GetLayer()) & 1u) return true;
    passedBy.push_back(entry);
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderEntry* entry = EntryOf(result.m_collisionObject, child);
    if (!Present(entry)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_collisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    hits.push_back({entry, result.m_hitFraction, normal.fuzzyZero() ? -direction : FromBt(normal.normalized())});
    return m_closestHitFraction;
  }

  Vector3 direction;
  unsigned layers;
  std::vector<RayMemo::Hit>& hits;
  std::vector<const ColliderEntry*>& passedBy;
};

bool Answers(const RayMemo& memo, const PhysicsWorld::Impl& m, const RayQuery& query) {
  if (memo.version != m.rayVersion || !query.SameRay(memo)) return false;
  return std::none_of(memo.passedBy.begin(), memo.passedBy.end(),
                      [&query](const ColliderEntry* entry) { return query.Accepts(entry); });
}

// The hits along the query's ray, cast again only when the ray or the world has changed.
const RayMemo& HitsAlong(PhysicsWorld::Impl& m, const RayQuery& query) {
  RayMemo& memo = m.rayMemo;
  if (Answers(memo, m, query)) {
    memo.askedLayers |= query.mask;
    return memo;
  }
  // The same ray is likely to be asked for the same layers as the last one was.
  const unsigned layers = memo.askedLayers | query.mask;
  memo.hits.clear();
  memo.passedBy.clear();
  HitCollector collector(query, layers, memo);
  m.world.rayTest(ToBt(query.origin), ToBt(query.origin + query.direction * query.length), collector);
  memo.askedLayers = query.mask;
  memo.version = m.rayVersion;
  memo.origin = query.origin;
  memo.direction = query.direction;
  memo.length = query.length;
  return memo;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  const RayQuery query(ray, maxDistance, layerMask, hitTriggers);
  if (!query.valid) return false;
  SyncTransforms();
  // The first of the nearest, as Bullet hands a closest-hit callback only hits nearer than
  // the one it holds.
  const RayMemo::Hit* nearest = nullptr;
  btScalar closest = 1;
  for (const RayMemo::Hit& found : HitsAlong(*impl_, query).hits) {
    if (found.fraction < closest && query.Accepts(found.entry)) {
      nearest = &found;
      closest = found.fraction;
    }
  }
  if (!nearest) return false;
  hit = query.HitAt(*nearest);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  const RayQuery query(ray, maxDistance, layerMask, hitTriggers);
  if (!query.valid) return hits;
  SyncTransforms();
  for (const RayMemo::Hit& found : HitsAlong(*impl_, query).hits) {
    if (query.Accepts(found.entry)) hits.push_back(query.HitAt(found));
  }
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
