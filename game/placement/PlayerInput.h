#pragma once
// The primary pointer and the on-screen joystick as a few gesture events every gameplay component
// listens to. The only reader of the pointer buttons; silent while the game is halted.
#include "engine/core/Engine.h"

#include <cstdint>

namespace engine {
class Joystick;
}

namespace game {

enum class MiniLevelState : std::int32_t;
enum class MiniLevelType : std::int32_t;

class PlayerInput : public engine::Behaviour {
 public:
  static inline engine::Event<> s_OnStartedInp_event;
  static inline engine::Event<> s_OnUserTapInp_event;
  static inline engine::Event<> s_OnUserTapandHoldingInp_event;
  static inline engine::Event<> s_OnUserTapandHoldingInp_FixedUpdate_event;
  static inline engine::Event<> s_OnUserTapandHoldingInp_LateUpdate_event;
  static inline engine::Event<> s_OnUserReleasedInp_event;
  static inline engine::Event<float> s_OnMouseXDrag_event;
  static inline engine::Event<float, float> s_JoystickInp_event;

  // The UI element a resting finger must not place foods through.
  static constexpr const char* kUndoButtonName = "Undo Button (1)";

  engine::Ref<engine::Joystick> m_Joystick;

  void OnMiniLvlStateChanged(MiniLevelState state, MiniLevelType type);
  bool InputStarted() const { return m_InputStarted; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  static bool Halted();
  bool PointerOverUndoButton() const;
  // Changes only: an unchanged reading counts as 0.
  float SampleChange(float reading, float& input, float& current, float& last);
  engine::Routine ResetInputStartedAfterDelay();

  bool m_InputStarted = false;
  float m_joystickInpHorizontal = 0, m_joystickInpVertical = 0;
  float m_CurrentValueHorizontal = 0, m_CurrentValueVertical = 0;  // never read
  float m_LastValueHorizontal = 0, m_LastValueVertical = 0;  // last distinct joystick readings
};

}  // namespace game
