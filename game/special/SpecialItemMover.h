#pragma once
// Nudges the special-item placer with the on-screen joystick while it carries an item, and keeps
// it inside the bounds of the box and tray.
#include "engine/core/Engine.h"

namespace game {

class SpecialItemPlacer;

class SpecialItemMover : public engine::Behaviour {
 public:
  engine::Ref<SpecialItemPlacer> specialItemPlacer_ref;
  float moveSpeed = 5.0f;
  // Bounds of the placer's local position; the negative ones are magnitudes.
  float xClamp_Positive = 0.0f;
  float xClamp_Negative = 0.0f;
  float ZClamp_Positive = 0.0f;
  float zClamp_Negative = 0.0f;
  float joystickHorizonal = 0.0f;
  float joystickVertical = 0.0f;

  void SetJoystickValues(float horizontal, float vertical);
  void ResetJoystickValues();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
