#pragma once
// Private to engine/physics: what the physics world keeps per collider and per body, and the
// Bullet world itself.
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerPairs.h"
#include "engine/physics/TriggerTrackingDispatcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::physics_internal {

// Bits in btCollisionObject::getUserIndex(), read by the pair filter and the trigger scan.
enum ObjectFlags : int {
  kTriggerObject = 1,  // the user pointer is a ColliderEntry of a trigger
  kBodyObject = 2,     // the user pointer is a BodyEntry
  kDynamicBody = 4,
};

struct BodyEntry;

struct ColliderEntry {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, at hand for the walks of every step
  std::uint32_t id = 0;  // order of entry into the world; gives trigger pairs a stable order
  std::size_t index = 0;  // in Impl::colliders
  std::unique_ptr<btCollisionShape> shape;
  Vector3 shapeScale{1.0f};
  std::uint64_t stamp = 0;
  BodyEntry* body = nullptr;  // the body it belongs to, if any
  // A solid collider on a body is one of its shapes; a trigger or a static collider is a
  // collision object of its own.
  std::unique_ptr<btCollisionObject> object;
  int childIndex = -1;  // in the body's compound shape; -1 when it is the body's only shape
  bool dirty = true;    // to be rebuilt at the next sync
};

struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the body's
  std::size_t index = 0;  // in Impl::bodies
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::vector<ColliderEntry*> members;  // solid colliders, in the compound's child order
  std::uint64_t stamp = 0;
  bool dirty = true;
  bool inWorld = false;
  bool awake = false;  // at the last write-back
};

// The collider a contact or a ray hit on this collision object touched, given the child index
// Bullet reports for compound shapes.
const ColliderEntry* EntryOf(const btCollisionObject* object, int childIndex);

// What the last ray met, triggers included, in the order Bullet met it. The placement code
// casts the finger's ray several times a frame, each time for other layers; a cast of the same
// ray into an unchanged world is answered from here, filtered by its own mask. The cast tests
// every body's shapes, and the other colliders on the layers the ray was asked for last time
// and this; those it passed by are listed, and a query that would accept one casts again.
struct RayMemo {
  struct Hit {
    const ColliderEntry* entry;
    btScalar fraction;  // of the ray's length
    Vector3 normal;
  };
  std::uint64_t version = 0;  // Impl::rayVersion when cast; 0: nothing remembered
  Vector3 origin{0.0f}, direction{0.0f};
  float length = 0;
  std::vector<Hit> hits;
  std::vector<const ColliderEntry*> passedBy;
  unsigned askedLayers = 0;  // the masks of the queries answered from this cast
};

}  // namespace engine::physics_internal

namespace engine {

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  btDefaultCollisionConfiguration configuration;
  physics_internal::TriggerTrackingDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::unique_ptr<btOverlapFilterCallback> pairFilter;

  std::vector<std::unique_ptr<physics_internal::ColliderEntry>> colliders;
  std::vector<std::unique_ptr<physics_internal::BodyEntry>> bodies;
  std::uint32_t nextColliderId = 1;
  bool structureDirty = false;
  bool resolveAll = false;  // a body came or went: every collider looks for its body again
  std::uint64_t seenStamp = 0;
  // Bumped by anything that may change what a ray hits: a step, a moved or rebuilt collider or
  // body, one leaving the world.
  std::uint64_t rayVersion = 1;
  physics_internal::RayMemo rayMemo;
  // Shapes still referenced by a compound until the body is rebuilt at the next sync.
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  physics_internal::TriggerPairs triggers;
};

}  // namespace engine
