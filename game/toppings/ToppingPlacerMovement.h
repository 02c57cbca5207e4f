#pragma once
// Keeps the joystick's last values for the shaker while a finger is down. The shaker does not
// follow them: it stays over the box where the level put it.
#include "engine/core/Engine.h"

namespace game {

class ToppingPlacerMovement : public engine::Behaviour {
 public:
  float m_MoveSpeed = 1.0f;
  float m_JoystickHorizonal = 0.0f;
  float m_JoystickVertical = 0.0f;
  float m_Xclamp_Positive = 1.0f;
  float m_Xclamp_Negative = -1.0f;
  float m_Zclamp_Positive = 1.0f;
  float m_Zclamp_Negative = -1.0f;

  void OnJoystick(float horizontal, float vertical);
  void OnReleased();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
