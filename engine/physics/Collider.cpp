/*
 * Ties a collider's enabled state to its registration in the physics world and passes on shape
 * changes while it is registered.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

Rigidbody* Collider::GetAttachedRigidbody() const {
  // A null result is cached too, so a collider with no body is not looked up again at the same
  // version.
  if (bodyVersion_ != World::StructureVersion()) {
    body_ = GetComponentInParent<Rigidbody>();
    bodyVersion_ = World::StructureVersion();
  }
  return body_;
}

void Collider::OnEnable() { World::Current().GetSystem<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  // An unregistered collider needs no notice, as its shape is read after it is added.
  if (entry_) World::Current().GetSystem<PhysicsWorld>().ColliderChanged(*this);
}

}  // namespace engine
