/*
 * Holds a body's settings and velocities and passes them on to Bullet. Changes to mass, gravity,
 * drag or the kinematic flag are stored here and reported to the PhysicsWorld through
 * SettingsChanged, while velocity, force and wake-up calls act on the btRigidBody itself once it
 * is in the world. entry_ links the two sides and may be null, so it is tested before use.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>

namespace engine {

using physics_internal::FromBt;
using physics_internal::ToBt;

namespace {

// The body as Bullet has it, built first if it is waiting for the next sync (a body made this
// frame takes a push at once).
btRigidBody* Built(physics_internal::BodyEntry* entry) {
  if (!entry) return nullptr;
  if (!entry->inWorld || entry->dirty) World::Current().GetSystem<PhysicsWorld>().SyncTransforms();
  // A sync need not bring the body in, so inWorld is read again; callers must expect null.
  return entry->inWorld ? entry->body.get() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { World::Current().GetSystem<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  // FindSystem may yield null, and then there is no body to remove.
  if (auto* physics = World::Current().FindSystem<PhysicsWorld>()) physics->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
  // With no entry nobody needs telling; the new value just stays in its field.
  if (entry_) World::Current().GetSystem<PhysicsWorld>().BodySettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  constexpr float kLightest = 1e-7f;
  // The negated test also catches NaN, which fails every comparison. Zero and negative masses end
  // up as 1e-7 too.
  if (!(mass >= kLightest)) {
    Log::Warning("Rigidbody on '{}': mass {} is too small; using {}", GetName(), mass, kLightest);
    mass = kLightest;
  }
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  SettingsChanged();
}

Vector3 Rigidbody::GetVelocity() const {
  // Bullet's value is the live one while the body is in the world; velocity_ may lag behind it.
  return entry_ && entry_->inWorld ? FromBt(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  if (entry_ && entry_->inWorld && !isKinematic_) {
    entry_->body->setLinearVelocity(ToBt(velocity));
    // A sleeping body is not moved by the step, so the new velocity would have no effect without
    // waking it.
    entry_->body->activate(true);
  }
}

Vector3 Rigidbody::GetAngularVelocity() const {
  return entry_ && entry_->inWorld ? FromBt(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  if (entry_ && entry_->inWorld && !isKinematic_) {
    entry_->body->setAngularVelocity(ToBt(velocity));
    entry_->body->activate(true);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* body = Built(entry_);
  if (!body) return;
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(ToBt(force)); break;
    // Bullet divides a force by the mass, so multiplying first cancels it: 3 m/s² on 2 kg is
    // applied as 6 N.
    case ForceMode::Acceleration: body->applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + ToBt(force)); break;
  }
  body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return entry_ && entry_->inWorld && entry_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (entry_ && entry_->inWorld) entry_->body->activate(true);
}

}  // namespace engine
