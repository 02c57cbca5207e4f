/*
 * Keeps the latest joystick values from the input events and, in each frame the placer is in
 * PickedItem, turns them into a clamped shift of its local x and z. A release zeroes the values,
 * so an old push does not carry over into the next pick-up.
 */
#include "game/special/SpecialItemMover.h"

#include "game/placement/PlayerInput.h"
#include "game/special/SpecialItemPlacer.h"

namespace game {

void SpecialItemMover::OnEnable() {
  PlayerInput::s_JoystickInp_event.Add(this, &SpecialItemMover::SetJoystickValues);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &SpecialItemMover::ResetJoystickValues);
}

void SpecialItemMover::OnDisable() {
  PlayerInput::s_JoystickInp_event.Remove(this, &SpecialItemMover::SetJoystickValues);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &SpecialItemMover::ResetJoystickValues);
}

void SpecialItemMover::Start() { specialItemPlacer_ref = GetComponent<SpecialItemPlacer>(); }

void SpecialItemMover::SetJoystickValues(float horizontal, float vertical) {
  joystickHorizonal = horizontal;
  joystickVertical = vertical;
}

void SpecialItemMover::ResetJoystickValues() {
  joystickHorizonal = 0.0f;
  joystickVertical = 0.0f;
}

void SpecialItemMover::Update() {
  const SpecialItemPlacer* placer = specialItemPlacer_ref.Get();
  if (placer == nullptr || placer->State() != SpecialItemPlacerState::PickedItem) return;
  engine::Transform* transform = GetTransform();
  // Scaling by frame time keeps the speed independent of frame rate: at speed 5, a 0.02 s frame
  // and a full push of 1 move 0.1 units.
  const float step = moveSpeed * engine::Time::DeltaTime();
  engine::Vector3 local = transform->GetLocalPosition() + engine::Vector3{joystickHorizonal * step, 0.0f, joystickVertical * step};
  if (local.x > xClamp_Positive) local.x = xClamp_Positive;
  // The magnitude is negated here, so 2 stops the placer at -2; bounds left at 0 pin that axis to
  // 0.
  if (local.x < -xClamp_Negative) local.x = -xClamp_Negative;
  if (local.z > ZClamp_Positive) local.z = ZClamp_Positive;
  if (local.z < -zClamp_Negative) local.z = -zClamp_Negative;
  transform->SetLocalPosition(local);
}

}  // namespace game
