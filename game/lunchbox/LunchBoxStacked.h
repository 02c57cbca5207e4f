#pragma once
// The stack of a stacked box: after the lid opens the player taps one tray, it slides out and
// only its spots take food, and the OK button puts it back. When the level's food runs out the
// tray in use goes back at once and the box closes like any other.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxStackedState.h"

namespace engine {
class Animator;
}

namespace game {

class LunchBox;
class LunchBoxStackLayer;
enum class LunchBoxState : std::int32_t;

class LunchBoxStacked : public engine::Behaviour {
 public:
  static inline engine::Event<LunchBoxStackedState> s_OnLBStackedState_event;
  static inline engine::Event<> s_LBStackedFinished_event;

  static constexpr const char* kShowOffTrigger = "SHOWOFF";
  static constexpr float kSlideSeconds = 0.75f;
  // The OK button comes up a moment after the tray has come to rest.
  static constexpr float kOkButtonDelay = 0.175f;

  // Scene data.
  engine::Ref<engine::Animator> stackAnimator;
  engine::Ref<engine::Animator> lidAnimator;
  engine::Ref<engine::GameObject> canvas_Gobj;    // the OK button's canvas
  engine::Ref<engine::GameObject> tutorial_Gobj;  // the hint pointing at the trays

  LunchBoxStackedState State() const { return State_; }
  LunchBoxStackLayer* SelectedLayer() const;

  void ChangeState(LunchBoxStackedState state, float delay);
  void SetSelectedLayer(LunchBoxStackLayer* layer);
  // Bound to the OK button.
  void LBLayerOk_Button();
  // The level's food is used up: the tray in use goes back at once.
  void QuickCloseSelected();
  void OnLunchBoxState(LunchBoxState state);

  static std::string UnstackTrigger(const LunchBoxStackLayer& layer);
  static std::string StackTrigger(const LunchBoxStackLayer& layer);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine DelayChangeState(LunchBoxStackedState state, float delay);
  engine::Routine ShowOkButtonAfterDelay();
  engine::Routine CloseLidAfterDelay();
  engine::Routine RaiseFinishedAfterDelay();
  engine::Routine StackWhenSettled();
  void ApplyStateEffects(LunchBoxStackedState state);
  void StackSelected();
  void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active);
  void SetStackTrigger(const std::string& trigger);

  engine::Ref<LunchBoxStackLayer> SelectedLayer_;
  LunchBoxStackedState State_ = LunchBoxStackedState::none;
  engine::Ref<LunchBox> lunchBox_ref;
};

}  // namespace game
