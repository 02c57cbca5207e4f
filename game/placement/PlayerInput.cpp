#include "game/placement/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/MiniLevel.h"

namespace game {

void PlayerInput::OnEnable() {
  MiniLevel::s_OnStateChanged_event.Add(this, &PlayerInput::OnMiniLvlStateChanged);
}

void PlayerInput::OnDisable() {
  MiniLevel::s_OnStateChanged_event.Remove(this, &PlayerInput::OnMiniLvlStateChanged);
}

bool PlayerInput::Halted() {
  const GameManager* manager = GameManager::InstanceIfAny();
  return manager != nullptr && manager->IsHalted();
}

float PlayerInput::SampleChange(float reading, float& input, float& current, float& last) {
  if (reading != last) {
    input = reading;
    last = reading;
  } else {
    input = 0.0f;
  }
  current = input;
  return input;
}

void PlayerInput::Update() {
  const bool began = engine::Input::GetMouseButtonDown(0);
  const bool ended = engine::Input::GetMouseButtonUp(0);
  // A press that begins and ends within one frame counts as held for that frame.
  const bool held = engine::Input::GetMouseButton(0) || began;
  const bool halted = Halted();

  if (began && !m_InputStarted && !halted) {
    s_OnStartedInp_event.Invoke();
    m_InputStarted = true;
  }
  if (held && !halted) {
    s_OnUserTapandHoldingInp_event.Invoke();
    // The joystick event carries the values the previous frame left.
    s_JoystickInp_event.Invoke(m_joystickInpHorizontal, m_joystickInpVertical);
    const engine::Joystick* joystick = m_Joystick.Get();
    SampleChange(joystick ? joystick->Horizontal() : 0.0f, m_joystickInpHorizontal,
                 m_CurrentValueHorizontal, m_LastValueHorizontal);
    SampleChange(joystick ? joystick->Vertical() : 0.0f, m_joystickInpVertical,
                 m_CurrentValueVertical, m_LastValueVertical);
    // The drag carries this frame's pointer motion. Sampled into the joystick's fields under the
    // change-only rule it was overwritten by the joystick's reading before it was raised (always 0
    // without a deflected joystick), and a steady drag read as 0 every other frame.
    s_OnMouseXDrag_event.Invoke(engine::Input::GetAxis("Mouse X"));
  }
  if (halted) return;
  // A quick tap presses and releases within one frame (the input shows a frame's press before its
  // release). Both are told: dropping the release would leave the tray set under the finger unpicked.
  if (began) s_OnUserTapInp_event.Invoke();
  if (ended) s_OnUserReleasedInp_event.Invoke();
}

bool PlayerInput::PointerOverUndoButton() const {
  const engine::Vector2 pointer = engine::Input::MousePosition();
  for (const engine::GameObject* element : engine::EventSystem::Current().RaycastAll(pointer)) {
    if (element->GetName() == kUndoButtonName) return true;
  }
  return false;
}

void PlayerInput::FixedUpdate() {
  if (!engine::Input::GetMouseButton(0) || Halted()) return;
  // A finger resting on the undo button must not place foods in the box behind it.
  if (PointerOverUndoButton()) return;
  s_OnUserTapandHoldingInp_FixedUpdate_event.Invoke();
}

void PlayerInput::LateUpdate() {
  const bool held = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0);
  if (held && !Halted()) s_OnUserTapandHoldingInp_LateUpdate_event.Invoke();
}

void PlayerInput::OnMiniLvlStateChanged(MiniLevelState state, MiniLevelType) {
  if (state == MiniLevelState::WaitingForInput) StartCoroutine(ResetInputStartedAfterDelay());
}

engine::Routine PlayerInput::ResetInputStartedAfterDelay() {
  co_await engine::Seconds(0.1f);
  m_InputStarted = false;
}

}  // namespace game
