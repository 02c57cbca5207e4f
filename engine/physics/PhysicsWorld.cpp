/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies and copies simulated
 * poses back. Registration and shape changes just mark entries dirty; SyncTransforms() later
 * follows moved transforms and rebuilds what is marked, colliders before the bodies they belong
 * to. FixedStep() syncs, steps Bullet, writes poses to the transforms and delivers trigger events,
 * in that order. Change stamps tell movement made by the scene from movement written here, and
 * raising rayVersion makes remembered ray hits stale. Entries own the Bullet objects, while
 * components and Bullet's user pointers refer to entries by raw address.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_internal;

namespace {

// The user pointer's type depends on the flags, so they must be tested before the cast. The result
// is null for a static collider or a trigger with no body.
const BodyEntry* OwnerBody(const btCollisionObject* object) {
  if (object->getUserIndex() & kBodyObject) return static_cast<const BodyEntry*>(object->getUserPointer());
  return static_cast<const ColliderEntry*>(object->getUserPointer())->body;
}

// Solid colliders meet only where a dynamic body is involved; a trigger meets everything but the
// colliders of its own body.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const override {
    const auto* a = static_cast<const btCollisionObject*>(proxyA->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxyB->m_clientObject);
    const int flags = a->getUserIndex() | b->getUserIndex();
    // The null test comes first because two objects without a body would otherwise compare equal
    // and be taken for parts of one body.
    if (flags & kTriggerObject) return OwnerBody(a) == nullptr || OwnerBody(a) != OwnerBody(b);
    // A dynamic body (2 | 4 = 6) against a static collider (0) passes; a kinematic body (2)
    // against the same collider does not.
    return (flags & kDynamicBody) != 0;
  }
};

// Bakes the transform's scale into the shape, since Bullet poses carry none. Mirrored objects have
// negative scale, hence the absolute value.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 lossyScale) {
  const Vector3 scale = glm::abs(lossyScale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      // Bullet takes half extents: size 2 at scale 3 gives 3.
      return std::make_unique<btBoxShape>(ToBt(shape.size * scale * 0.5f));
    case ColliderShape::Kind::Sphere:
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
      // gives 1.5.
      return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
    case ColliderShape::Kind::Capsule: {
      const int axis = shape.direction;
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float radius = shape.radius * across;
      // Bullet wants the length between the cap centres, while height includes the caps. Radius
      // 0.5 and height 2 along y at scale (1, 2, 3) give radius 1.5 and a straight part of 4 - 3 =
      // 1. At scale (3, 1, 1) it would be 2 - 3, so it is held at 0 and a ball remains.
      const float straight = std::max(shape.height * scale[axis] - 2.0f * radius, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
      return std::make_unique<btCapsuleShape>(radius, straight);
    }
  }
  return nullptr;
}

// The centre is a local point and goes through the whole transform, so an offset collider turns
// with its object.
btTransform ColliderPose(const Collider& collider) {
  const Transform* t = collider.GetTransform();
  return ToBt(t->TransformPoint(collider.GetCenter()), t->GetRotation());
}

btTransform BodyPose(const Rigidbody& body) {
  const Transform* t = body.GetTransform();
  return ToBt(t->GetPosition(), t->GetRotation());
}

// Where a collider sits in its body's frame.
btTransform RelativePose(const BodyEntry& body, const Collider& collider) {
  return BodyPose(*body.rigidbody).inverse() * ColliderPose(collider);
}

// "velocity *= 1 - drag * dt" per step, in Bullet's "velocity *= (1 - damping) ^ dt".
btScalar ToDamping(float drag, double dt) {
  // With drag 1 and dt 0.02, keep is 0.98 and the damping 1 - 0.98^50, about 0.64; Bullet's power
  // of dt then brings back 0.98 per step. Once drag * dt reaches 1, keep is 0 and the body loses
  // all its velocity in a step.
  const double keep = std::max(0.0, 1.0 - drag * dt);
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

bool SameTransform(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-6f;
  // Squared lengths are compared, so the tolerance is squared too. The absolute dot product treats
  // q and -q as equal, as both stand for the same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() < kTolerance * kTolerance &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < kTolerance;
}

// Sleeping bodies stay asleep when what holds them up goes away; wake those near it. A trigger
// holds nothing up, and one riding on a body must not keep its neighbours awake.
void WakeTouching(btDiscreteDynamicsWorld& world, const btCollisionObject& object) {
  if (object.getUserIndex() & kTriggerObject) return;
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (other->getUserIndex() & kDynamicBody) other->activate(true);
      return true;
    }
  } waker;
  // An object outside the world has no proxy and hence no bounds to search, so callers wake
  // neighbours before removing an object or after adding it.
  if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    // Resting bodies may sit slightly apart, so the bounds are widened a little on every side.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    world.getBroadphase()->aabbTest(proxy->m_aabbMin - slack, proxy->m_aabbMax + slack, waker);
  }
}

// Static colliders sleep, as Bullet's own static bodies do: no bounds update each step and no
// contact tests against sleeping bodies. Whatever moves them updates their bounds itself.
void AddStatic(btDiscreteDynamicsWorld& world, btCollisionObject& object) {
  // Group and mask have all bits set, which leaves the choice of pairs to PairFilter.
  world.addCollisionObject(&object, -1, -1);
  object.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace

namespace physics_internal {

// Relies on members having the same order as the compound's children, which RebuildBody() sets up.
// Callers must handle null, returned for a body without solid colliders or a child index out of
// range.
const ColliderEntry* EntryOf(const btCollisionObject* object, int childIndex) {
  if (!(object->getUserIndex() & kBodyObject)) return static_cast<const ColliderEntry*>(object->getUserPointer());
  const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
  if (!body->compound) return body->members.empty() ? nullptr : body->members.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(body->members.size())) return nullptr;
  return body->members[childIndex];
}

}  // namespace physics_internal

PhysicsWorld::Impl::Impl() : pairFilter(std::make_unique<PairFilter>()) {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Steps then refresh the bounds of active objects only, so code that moves a sleeping one must
  // call updateSingleAabb().
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(pairFilter.get());
}

PhysicsWorld::Impl::~Impl() {
  // The entries are declared after world and so are destroyed before it; their objects have to
  // leave the world while both still exist.
  for (auto& body : bodies) {
    if (body->inWorld) world.removeRigidBody(body->body.get());
  }
  for (auto& collider : colliders) {
    if (collider->object) world.removeCollisionObject(collider->object.get());
  }
  // pairFilter also dies before world, which must not be left holding its address.
  world.getPairCache()->setOverlapFilterCallback(nullptr);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// The World tears every object down before its systems, so normally nothing is left here.
PhysicsWorld::~PhysicsWorld() {
  // Clearing the links keeps a component that outlives this system from reaching a freed entry.
  for (auto& entry : impl_->colliders) entry->collider->entry_ = nullptr;
  for (auto& entry : impl_->bodies) entry->rigidbody->entry_ = nullptr;
}

Vector3 PhysicsWorld::GetGravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) { impl_->world.setGravity(ToBt(gravity)); }

// --- registration -----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  // Adding twice is harmless. Only the bookkeeping happens here; the shape and the body are worked
  // out at the next sync, as a new entry starts dirty.
  if (collider.entry_) return;
  Impl& m = *impl_;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->transform = collider.GetTransform();
  entry->id = m.nextColliderId++;
  entry->index = m.colliders.size();
  collider.entry_ = entry.get();
  // Moving the unique_ptr leaves the entry at its address, so entry_ stays valid when the vector
  // grows.
  m.colliders.push_back(std::move(entry));
  m.structureDirty = true;
}

namespace {

// Takes the collider out of the Bullet world and out of its body's shape.
void Detach(PhysicsWorld::Impl& m, ColliderEntry& entry) {
  ++m.rayVersion;
  if (entry.object) {
    // Must come before the removal, which destroys the broadphase proxy the search reads its
    // bounds from.
    WakeTouching(m.world, *entry.object);
    m.world.removeCollisionObject(entry.object.get());
    entry.object.reset();
  }
  if (entry.body) {
    auto& members = entry.body->members;
    // A trigger knows its body but is not among its members, so taking one out does not force the
    // body to be rebuilt.
    if (std::erase(members, &entry) > 0) {
      entry.body->dirty = true;
      m.structureDirty = true;
    }
  }
  // The body or its compound may still point at this shape, so it is kept until Rebuild() has
  // replaced them.
  if (entry.shape) m.retiredShapes.push_back(std::move(entry.shape));
  entry.childIndex = -1;
}

// Removes in constant time by moving the last entry into the gap and correcting its index:
// removing 0 from A, B, C leaves C, B with C at 0. The order of the vector is therefore not
// stable. The caller receives ownership of the removed entry.
template <typename Entry>
std::unique_ptr<Entry> SwapRemove(std::vector<std::unique_ptr<Entry>>& entries, std::size_t index) {
  std::unique_ptr<Entry> removed = std::move(entries[index]);
  if (index + 1 != entries.size()) {
    entries[index] = std::move(entries.back());
    entries[index]->index = index;
  }
  entries.pop_back();
  return removed;
}

}  // namespace

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderEntry* entry = collider.entry_;
  if (!entry) return;
  Impl& m = *impl_;
  Detach(m, *entry);
  collider.entry_ = nullptr;
  // Holding the entry here keeps it alive for Forget(), while the collider already counts as
  // unregistered.
  const std::unique_ptr<ColliderEntry> removed = SwapRemove(m.colliders, entry->index);
  // Last: the exits run game code, which may add or remove colliders itself.
  m.triggers.Forget(*removed);
}

// Only marks the entry, so several changes between two syncs cost a single rebuild.
void PhysicsWorld::ColliderChanged(Collider& collider) {
  if (!collider.entry_) return;
  collider.entry_->dirty = true;
  impl_->structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.entry_) return;
  Impl& m = *impl_;
  auto entry = std::make_unique<BodyEntry>();
  entry->rigidbody = &body;
  entry->transform = body.GetTransform();
  entry->index = m.bodies.size();
  body.entry_ = entry.get();
  m.bodies.push_back(std::move(entry));
  m.structureDirty = true;
  // The new body may take over colliders that were static or belonged to a body further up.
  m.resolveAll = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  BodyEntry* entry = body.entry_;
  if (!entry) return;
  Impl& m = *impl_;
  // Saved on the component, so that a body added again later starts with the velocity it had.
  if (entry->body && !entry->body->isKinematicObject()) {
    body.velocity_ = FromBt(entry->body->getLinearVelocity());
    body.angularVelocity_ = FromBt(entry->body->getAngularVelocity());
  }
  if (entry->inWorld) {
    WakeTouching(m.world, *entry->body);
    m.world.removeRigidBody(entry->body.get());
  }
  // Its colliders become static, or join a body further up, at the next sync.
  for (auto& collider : m.colliders) {
    // Triggers are included: they are not members, but they do keep a pointer to this entry.
    if (collider->body != entry) continue;
    Detach(m, *collider);
    collider->body = nullptr;
    collider->dirty = true;
  }
  body.entry_ = nullptr;
  // The returned owner is dropped at once, which frees the entry; nothing below may use it.
  SwapRemove(m.bodies, entry->index);
  ++m.rayVersion;
  m.structureDirty = true;
  m.resolveAll = true;
}

// --- keeping Bullet in step with the scene ----------------------------------------------------

BodyEntry* PhysicsWorld::BodyOf(const Collider& collider) {
  Rigidbody* body = collider.GetAttachedRigidbody();
  // A Rigidbody that is not registered has no entry, and its colliders are then treated as static.
  return body ? body->entry_ : nullptr;
}

// Call this before anything that reads the Bullet world, such as a step or a ray. Following comes
// first because it can mark entries dirty, which Rebuild() then handles in the same call.
void PhysicsWorld::SyncTransforms() {
  Impl& m = *impl_;
  if (!m.structureDirty && Transform::LatestChangeStamp() == m.seenStamp) return;
  if (Transform::LatestChangeStamp() != m.seenStamp) FollowTransforms();
  if (m.structureDirty) Rebuild();
  m.seenStamp = Transform::LatestChangeStamp();
}

void PhysicsWorld::FollowTransforms() {
  Impl& m = *impl_;
  std::vector<BodyEntry*> reshaped;
  for (auto& owned : m.colliders) {
    ColliderEntry& entry = *owned;
    // Dirty entries are skipped, as RebuildCollider() reads their pose and stamp afresh.
    if (entry.dirty) continue;
    const Transform* t = entry.transform;
    if (t->ChangeStamp() == entry.stamp) continue;
    entry.stamp = t->ChangeStamp();
    // Moved under another body, or rescaled: built afresh.
    if (BodyOf(*entry.collider) != entry.body || t->GetLossyScale() != entry.shapeScale) {
      entry.dirty = true;
      m.structureDirty = true;
      continue;
    }
    // A collider that is its body's only shape matches neither branch: it sits at the body's
    // origin and moves with it in the loop over bodies below.
    if (entry.object) {
      ++m.rayVersion;
      // Waking happens on both sides of the move: first the bodies that rested on the collider,
      // then those it has arrived at.
      WakeTouching(m.world, *entry.object);
      entry.object->setWorldTransform(ColliderPose(*entry.collider));
      m.world.updateSingleAabb(entry.object.get());  // rays cast before the next step see it too
      WakeTouching(m.world, *entry.object);
    } else if (entry.childIndex >= 0) {
      BodyEntry& body = *entry.body;
      const btTransform pose = RelativePose(body, *entry.collider);
      // A collider merely carried along by its body keeps its relative pose, and must not wake the
      // body for that.
      if (SameTransform(pose, body.compound->getChildTransform(entry.childIndex))) continue;
      // Passing false puts off the compound's bounds, which are recalculated once per body below
      // however many children moved.
      body.compound->updateChildTransform(entry.childIndex, pose, false);
      if (std::find(reshaped.begin(), reshaped.end(), &body) == reshaped.end()) reshaped.push_back(&body);
    }
  }
  if (!reshaped.empty()) ++m.rayVersion;
  for (BodyEntry* body : reshaped) {
    body->compound->recalculateLocalAabb();
    body->body->activate(true);
    m.world.updateSingleAabb(body->body.get());
  }
  for (auto& owned : m.bodies) {
    BodyEntry& entry = *owned;
    if (entry.dirty || !entry.inWorld) continue;
    const Transform* t = entry.transform;
    // WriteBack() records the stamp of its own writes, so a difference here means something else
    // moved the body.
    if (t->ChangeStamp() == entry.stamp) continue;
    entry.stamp = t->ChangeStamp();
    ++m.rayVersion;
    const btTransform pose = BodyPose(*entry.rigidbody);
    entry.body->setWorldTransform(pose);
    m.world.updateSingleAabb(entry.body.get());
    // A kinematic body keeps its previous pose for one step, from which Bullet derives the
    // velocity it pushes others with; a dynamic one is simply put somewhere else.
    if (!entry.rigidbody->IsKinematic()) {
      entry.body->setInterpolationWorldTransform(pose);
      entry.body->activate(true);
    }
  }
}

void PhysicsWorld::Rebuild() {
  Impl& m = *impl_;
  ++m.rayVersion;
  // Entries already dirty look up their body in RebuildCollider() anyway, so only the others are
  // checked.
  if (m.resolveAll) {
    m.resolveAll = false;
    for (auto& entry : m.colliders) {
      if (!entry->dirty && BodyOf(*entry->collider) != entry->body) entry->dirty = true;
    }
  }
  // Colliders go first, because rebuilding one changes its body's member list and marks that body
  // dirty for the loop below.
  for (auto& entry : m.colliders) {
    if (entry->dirty) RebuildCollider(*entry);
  }
  for (auto& entry : m.bodies) {
    if (entry->dirty) RebuildBody(*entry);
  }
  m.structureDirty = false;
  // Safe to free only now: the bodies that used these shapes have been given new ones.
  m.retiredShapes.clear();
}

void PhysicsWorld::RebuildCollider(ColliderEntry& entry) {
  Impl& m = *impl_;
  // Must run before entry.body is reassigned, since it takes the collider off the old body's
  // member list.
  Detach(m, entry);
  Collider& collider = *entry.collider;
  const Transform* t = collider.GetTransform();
  entry.shapeScale = t->GetLossyScale();
  entry.shape = MakeShape(collider.Shape(), entry.shapeScale);
  entry.body = BodyOf(collider);
  entry.stamp = t->ChangeStamp();
  entry.dirty = false;
  // A solid collider on a body gets no collision object of its own; RebuildBody() puts its shape
  // into the body.
  if (entry.body && !collider.IsTrigger()) {
    entry.body->members.push_back(&entry);
    entry.body->dirty = true;
    return;
  }
  entry.object = std::make_unique<btCollisionObject>();
  entry.object->setCollisionShape(entry.shape.get());
  entry.object->setWorldTransform(ColliderPose(collider));
  entry.object->setUserPointer(&entry);
  if (collider.IsTrigger()) {
    // Triggers stay awake so that they keep meeting bodies that have fallen asleep in them.
    entry.object->setCollisionFlags(entry.object->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
    entry.object->setUserIndex(kTriggerObject);
    m.world.addCollisionObject(entry.object.get(), -1, -1);
  } else {
    entry.object->setUserIndex(0);
    AddStatic(m.world, *entry.object);
    // Runs after adding, when the object has bounds, so that sleeping bodies nearby react to the
    // new obstacle.
    WakeTouching(m.world, *entry.object);
  }
}

void PhysicsWorld::RebuildBody(BodyEntry& entry) {
  Impl& m = *impl_;
  Rigidbody& rigidbody = *entry.rigidbody;
  // The component's velocities serve the first build. A rebuild carries on with Bullet's current
  // ones, or with zero if the body was kinematic.
  Vector3 velocity = rigidbody.velocity_;
  Vector3 angularVelocity = rigidbody.angularVelocity_;
  if (entry.body) {
    const bool moving = !entry.body->isKinematicObject();
    velocity = moving ? FromBt(entry.body->getLinearVelocity()) : Vector3(0.0f);
    angularVelocity = moving ? FromBt(entry.body->getAngularVelocity()) : Vector3(0.0f);
  }
  if (entry.inWorld) {
    WakeTouching(m.world, *entry.body);
    m.world.removeRigidBody(entry.body.get());
    entry.inWorld = false;
  }

  // One collider centred on the body's own object needs no compound around it.
  const std::unique_ptr<btCompoundShape> oldCompound = std::move(entry.compound);
  // A body without solid colliders still needs a shape to be simulated. The old compound lives
  // until this method returns, because the Bullet body points at it until it is given the new
  // shape.
  btCollisionShape* shape = &entry.empty;
  if (entry.members.size() == 1 &&
      entry.members[0]->collider->GetGameObject() == rigidbody.GetGameObject() &&
      entry.members[0]->collider->GetCenter() == Vector3(0.0f)) {
    entry.members[0]->childIndex = -1;
    shape = entry.members[0]->shape.get();
  } else if (!entry.members.empty()) {
    entry.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.members.size()));
    for (std::size_t i = 0; i < entry.members.size(); ++i) {
      ColliderEntry& member = *entry.members[i];
      // Child i is member i, the order in which EntryOf() turns Bullet's child index back into a
      // collider.
      entry.compound->addChildShape(RelativePose(entry, *member.collider), member.shape.get());
      member.childIndex = static_cast<int>(i);
    }
    shape = entry.compound.get();
  }
  // The poses were read just now, so the next sync need not examine these members again.
  for (ColliderEntry* member : entry.members) member->stamp = member->transform->ChangeStamp();

  if (!entry.body) {
    // The mass of 1 is replaced in Configure(). There is no motion state, as WriteBack() copies
    // poses itself.
    entry.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape));
    entry.body->setUserPointer(&entry);
  } else {
    entry.body->setCollisionShape(shape);
  }
  const btTransform pose = BodyPose(rigidbody);
  entry.body->setWorldTransform(pose);
  entry.body->setInterpolationWorldTransform(pose);
  entry.stamp = rigidbody.GetTransform()->ChangeStamp();
  // Comes after the shape is set, which the inertia is calculated from, and before the body is
  // added, when the pair filter reads its flags.
  Configure(entry);
  if (!rigidbody.IsKinematic()) {
    entry.body->setLinearVelocity(ToBt(velocity));
    entry.body->setAngularVelocity(ToBt(angularVelocity));
  }
  m.world.addRigidBody(entry.body.get(), -1, -1);
  entry.inWorld = true;
  // Starting as awake makes WriteBack() copy the pose at least once, even if the body falls asleep
  // in its first step.
  entry.awake = true;
  entry.dirty = false;
}

// Applies the component's settings to the Bullet body. Both callers take the body out of the world
// first and add it back afterwards.
void PhysicsWorld::Configure(BodyEntry& entry) {
  Rigidbody& rigidbody = *entry.rigidbody;
  btRigidBody& body = *entry.body;
  int flags = body.getCollisionFlags();
  if (rigidbody.IsKinematic()) {
    // Bullet marks a body of zero mass as static; the flags written next replace that with the
    // kinematic mark.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                           ~btCollisionObject::CF_STATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // A sleeping kinematic body would not carry its transform's movement on to the bodies it
    // touches.
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setUserIndex(kBodyObject);
  } else {
    const btScalar mass = rigidbody.GetMass();
    btVector3 inertia(0, 0, 0);
    if (body.getCollisionShape() == &entry.empty) {
      // A solid ball has 2/5 * m * r^2, which is 0.1 * m for r = 0.5. The empty shape has no
      // volume to calculate from.
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of 1 m across
    } else {
      body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    body.setCollisionFlags(flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                     btCollisionObject::CF_STATIC_OBJECT));
    body.setMassProps(mass, inertia);
    // Forced, because the ordinary setter does not lift DISABLE_DEACTIVATION from a body that was
    // kinematic before.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    body.setUserIndex(kBodyObject | kDynamicBody);
  }
  body.updateInertiaTensor();
  if (rigidbody.GetUseGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(impl_->world.getGravity());
  } else {
    // Without this flag, adding the body to the world would give it the world's gravity again.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  const double dt = World::Current().FixedDeltaTime();
  body.setDamping(ToDamping(rigidbody.GetDrag(), dt), ToDamping(rigidbody.GetAngularDrag(), dt));
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody) {
  BodyEntry* entry = rigidbody.entry_;
  // Bodies not built yet take their settings when they are.
  if (!entry || !entry->inWorld || entry->dirty) return;
  Impl& m = *impl_;
  btRigidBody& body = *entry->body;
  const bool wasMoving = !body.isKinematicObject();
  // Read before Configure(), which zeroes the velocities of a body that turns kinematic.
  const btVector3 velocity = body.getLinearVelocity();
  const btVector3 angularVelocity = body.getAngularVelocity();
  // Out and in again: the pair filter reads the kind of body only when pairs are made.
  ++m.rayVersion;
  m.world.removeRigidBody(&body);
  Configure(*entry);
  // Velocity carries over only if the body was dynamic and still is.
  if (wasMoving && !rigidbody.IsKinematic()) {
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(angularVelocity);
  }
  // Makes the previous pose equal to the current one, so that a body just turned kinematic does
  // not derive a velocity from an older pose.
  body.setInterpolationWorldTransform(body.getWorldTransform());
  m.world.addRigidBody(&body, -1, -1);
  entry->awake = true;
}

// --- the step ---------------------------------------------------------------------------------

void PhysicsWorld::FixedStep() {
  Impl& m = *impl_;
  const double dt = World::Current().FixedDeltaTime();
  // With no time to advance, nothing is synced, moved or reported.
  if (dt <= 0) return;
  SyncTransforms();
  // Zero substeps make Bullet advance by exactly dt instead of dividing time into fixed steps of
  // its own.
  m.world.stepSimulation(static_cast<btScalar>(dt), 0);
  ++m.rayVersion;
  WriteBack();
  // Follows the write-back, so the transforms already hold this step's poses when Deliver() runs.
  m.triggers.Collect(m.dispatcher.TriggerManifolds());
  m.triggers.Deliver();
}

// Advances Bullet alone: no sync before it, and no poses written back or trigger events delivered
// after it.
void PhysicsWorld::StepSimulationOnly(double seconds) {
  impl_->world.stepSimulation(static_cast<btScalar>(seconds), 0);
  ++impl_->rayVersion;
}

void PhysicsWorld::WriteBack() {
  for (auto& owned : impl_->bodies) {
    BodyEntry& entry = *owned;
    // Kinematic bodies take their pose from the transform, so nothing is copied the other way.
    if (!entry.inWorld || entry.rigidbody->IsKinematic()) continue;
    // A body that fell asleep during this step still moved in it.
    const bool awake = entry.body->isActive();
    // Skips a body asleep now and at the last write-back, as its transform already has the final
    // pose.
    if (!awake && !entry.awake) continue;
    entry.awake = awake;
    Transform* t = entry.transform;
    const btTransform& pose = entry.body->getWorldTransform();
    t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Without the new stamps, the next sync would take this write for a move by the scene and wake
    // the body each time.
    entry.stamp = t->ChangeStamp();
    for (ColliderEntry* member : entry.members) member->stamp = member->transform->ChangeStamp();
  }
}

}  // namespace engine
