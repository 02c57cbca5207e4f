#pragma once
// Makes its object a simulated body: the colliders on the object and its children form one
// body whose pose the physics step writes back to the transform. A kinematic body is moved by
// its transform instead and pushes dynamic bodies out of the way; the flag can be switched at
// any time. The body turns about its object's origin, so give a tall object its pivot low.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

namespace physics_internal {
struct BodyEntry;
}

enum class ForceMode {
  Force,           // newtons, spread over the step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // like Impulse, ignoring mass
};

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  float GetMass() const { return mass_; }
  void SetMass(float mass);
  bool GetUseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // Linear and angular damping, per second, as in "velocity *= 1 - drag * dt".
  float GetDrag() const { return drag_; }
  void SetDrag(float drag);
  float GetAngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vector3 GetVelocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second about each world axis.
  Vector3 GetAngularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void SettingsChanged();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Held here while the body is out of the world, handed to it when it enters.
  Vector3 velocity_{0.0f};
  Vector3 angularVelocity_{0.0f};
  physics_internal::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
