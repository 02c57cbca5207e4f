/*
 * Stores the latest joystick pair while enabled and zeroes it on release. Nothing here reads the
 * speed or the clamps.
 */
#include "game/toppings/ToppingPlacerMovement.h"

#include "game/placement/PlayerInput.h"

namespace game {

void ToppingPlacerMovement::OnEnable() {
  PlayerInput::s_JoystickInp_event.Add(this, &ToppingPlacerMovement::OnJoystick);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &ToppingPlacerMovement::OnReleased);
}

void ToppingPlacerMovement::OnDisable() {
  PlayerInput::s_JoystickInp_event.Remove(this, &ToppingPlacerMovement::OnJoystick);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &ToppingPlacerMovement::OnReleased);
}

void ToppingPlacerMovement::OnJoystick(float horizontal, float vertical) {
  m_JoystickHorizonal = horizontal;
  m_JoystickVertical = vertical;
}

// Without this reset the last deflection would remain stored after the finger lifts, since
// OnJoystick only overwrites values when it is called.
void ToppingPlacerMovement::OnReleased() {
  m_JoystickHorizonal = 0.0f;
  m_JoystickVertical = 0.0f;
}

}  // namespace game
