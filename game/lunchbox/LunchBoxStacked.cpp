/*
 * Runs the tray cycle of a stacked box beside the box's own state machine. The box's Open state
 * opens the lid and brings the stack to Idle; a tap then moves a tray through UnstackingLayer to
 * Unstacked, and the OK button sends it through StackingLayer and Stacked back to Idle. Each step
 * is a delayed state change started up front, so the delays, not the animator, set the pace. Every
 * change that takes effect is announced on a static event first and applied to the hint and button
 * after that. Running out of food takes a shorter way that ends in none.
 */
#include "game/lunchbox/LunchBoxStacked.h"

#include "engine/anim/Animator.h"
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/placement/OutsideFoodReturner.h"

#include <string>

namespace game {

void LunchBoxStacked::OnEnable() { LunchBox::s_OnStateChanged_event.Add(this, &LunchBoxStacked::OnLunchBoxState); }

void LunchBoxStacked::OnDisable() {
  LunchBox::s_OnStateChanged_event.Remove(this, &LunchBoxStacked::OnLunchBoxState);
}

void LunchBoxStacked::Start() {
  lunchBox_ref = GetComponent<LunchBox>();
  SetActiveIfAny(canvas_Gobj, false);
}

LunchBoxStackLayer* LunchBoxStacked::SelectedLayer() const { return SelectedLayer_.Get(); }

void LunchBoxStacked::SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void LunchBoxStacked::SetStackTrigger(const std::string& trigger) {
  if (engine::Animator* animator = stackAnimator.Get()) animator->SetTrigger(trigger);
}

// The number is the enum value, so Layer3 gives UNSTACK_LAYER3; renumbering the enum would break
// the match with the animator's triggers.
std::string LunchBoxStacked::UnstackTrigger(const LunchBoxStackLayer& layer) {
  return "UNSTACK_LAYER" + std::to_string(static_cast<int>(layer.Type));
}

std::string LunchBoxStacked::StackTrigger(const LunchBoxStackLayer& layer) {
  return "STACK_LAYER" + std::to_string(static_cast<int>(layer.Type));
}

// Each call starts its own coroutine, so calls made together fire in order of their delays and a
// later call does not cancel an earlier one.
void LunchBoxStacked::ChangeState(LunchBoxStackedState state, float delay) {
  StartCoroutine(DelayChangeState(state, delay));
}

engine::Routine LunchBoxStacked::DelayChangeState(LunchBoxStackedState state, float delay) {
  co_await engine::Seconds(delay);
  // Tested when the delay ends, not when the change was asked for, so a repeat of the current
  // state raises no event.
  if (State_ == state) co_return;
  // Set before the event, so a listener that reads State() sees the value it was handed.
  State_ = state;
  s_OnLBStackedState_event.Invoke(state);
  ApplyStateEffects(state);
}

void LunchBoxStacked::ApplyStateEffects(LunchBoxStackedState state) {
  switch (state) {
    case LunchBoxStackedState::Idle: SetActiveIfAny(tutorial_Gobj, true); break;
    case LunchBoxStackedState::UnstackingLayer: SetActiveIfAny(tutorial_Gobj, false); break;
    case LunchBoxStackedState::Unstacked:
      SetActiveIfAny(tutorial_Gobj, false);
      StartCoroutine(ShowOkButtonAfterDelay());
      break;
    case LunchBoxStackedState::StackingLayer:
      SetActiveIfAny(canvas_Gobj, false);
      SetActiveIfAny(tutorial_Gobj, false);
      break;
    default: break;
  }
}

// With the slide of 0.75 s before it, the button appears about 0.925 s after the tap.
engine::Routine LunchBoxStacked::ShowOkButtonAfterDelay() {
  co_await engine::Seconds(kOkButtonDelay);
  // The tray may already be on its way back (the food ran out): the button would stay up.
  if (State_ == LunchBoxStackedState::Unstacked) SetActiveIfAny(canvas_Gobj, true);
}

void LunchBoxStacked::OnLunchBoxState(LunchBoxState state) {
  switch (state) {
    case LunchBoxState::Open:
      if (engine::Animator* lid = lidAnimator.Get()) lid->SetTrigger(LunchBox::kOpenTrigger);
      // Runs on its own clock from Open, while Opened comes from the box; SetSelectedLayer needs
      // both Idle and Opened before it accepts a tray.
      ChangeState(LunchBoxStackedState::Idle, 1.0f);
      break;
    case LunchBoxState::Opened: SetStackTrigger(kShowOffTrigger); break;
    case LunchBoxState::Close: StartCoroutine(CloseLidAfterDelay()); break;
    default: break;
  }
}

engine::Routine LunchBoxStacked::CloseLidAfterDelay() {
  co_await engine::Seconds(0.5f);
  if (engine::Animator* lid = lidAnimator.Get()) lid->SetTrigger(LunchBox::kCloseTrigger);
}

// Ignores the tap unless the stack is Idle and the box Opened, which keeps a tray from being
// picked while another is out or the lid is still moving. The box is looked up directly if Start
// has not stored it yet.
void LunchBoxStacked::SetSelectedLayer(LunchBoxStackLayer* layer) {
  const LunchBox* box = lunchBox_ref ? lunchBox_ref.Get() : GetComponent<LunchBox>();
  if (layer == nullptr || State_ != LunchBoxStackedState::Idle || box == nullptr ||
      box->State() != LunchBoxState::Opened) {
    return;
  }
  SelectedLayer_ = layer;
  layer->IsSelected = true;
  SetStackTrigger(UnstackTrigger(*layer));
  ChangeState(LunchBoxStackedState::UnstackingLayer, 0.0f);
  ChangeState(LunchBoxStackedState::Unstacked, kSlideSeconds);
}

void LunchBoxStacked::LBLayerOk_Button() {
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  if (!ads->ShowInterAds) {
    if (SelectedLayer_ && State_ == LunchBoxStackedState::Unstacked) StartCoroutine(StackWhenSettled());
  } else if (const GameManager* manager = GameManager::InstanceIfAny(); !manager || !manager->IsHalted()) {
    engine::Ref<LunchBoxStacked> self(this);
    // The sequence runs on the ad system and can outlast this stack, so the callback goes through
    // a Ref and checks the tray and state again before it starts anything here.
    ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted("layerDone", [self] {
      LunchBoxStacked* stacked = self.Get();
      if (stacked && stacked->SelectedLayer_ && stacked->State_ == LunchBoxStackedState::Unstacked) {
        stacked->StartCoroutine(stacked->StackWhenSettled());
      }
    }));
  }
  ZorvAdsManager::showInterstitial(ZorvAdsManager::activity_win);
}

// A food still hanging over the tray or falling into it would be left behind as the tray slides
// away, so the tray goes back once its food is at rest.
engine::Routine LunchBoxStacked::StackWhenSettled() {
  co_await engine::Until([] { return !OutsideFoodReturner::AnyBoxSettling(); });
  // Things may have changed during the wait. After two clicks, the first coroutine through clears
  // SelectedLayer_ and the second stops here; a quick close has already left Unstacked.
  if (SelectedLayer_ && State_ == LunchBoxStackedState::Unstacked) StackSelected();
}

// Callers must have checked SelectedLayer_, as the layer is used without a null test. The changes
// fire after 0, 0.75 and 0.8 s, and the final Idle brings the hint back and lets the next tray be
// picked.
void LunchBoxStacked::StackSelected() {
  LunchBoxStackLayer* layer = SelectedLayer_.Get();
  SetStackTrigger(StackTrigger(*layer));
  ChangeState(LunchBoxStackedState::StackingLayer, 0.0f);
  ChangeState(LunchBoxStackedState::Stacked, kSlideSeconds);
  ChangeState(LunchBoxStackedState::Idle, 0.8f);
  layer->IsSelected = false;
  // The tray's placements handler switches its spots off on this event.
  layer->OnDisSelected_event.Invoke();
  SelectedLayer_ = nullptr;
}

// With no tray selected only the trigger is skipped; the states and the finished event still
// follow.
void LunchBoxStacked::QuickCloseSelected() {
  // The tray stays recorded as selected: the box is finished with it out of play.
  if (LunchBoxStackLayer* layer = SelectedLayer_.Get()) SetStackTrigger(StackTrigger(*layer));
  ChangeState(LunchBoxStackedState::StackingLayer, 0.0f);
  ChangeState(LunchBoxStackedState::Stacked, 1.0f);
  // Ends in none, not Idle, so SetSelectedLayer goes on refusing taps.
  ChangeState(LunchBoxStackedState::none, 1.1f);
  StartCoroutine(RaiseFinishedAfterDelay());
}

// Fires 0.25 s into the closing, ahead of the Stacked change at 1.0 s, so listeners must not take
// it to mean that the tray is back.
engine::Routine LunchBoxStacked::RaiseFinishedAfterDelay() {
  co_await engine::Seconds(0.25f);
  s_LBStackedFinished_event.Invoke();
}

}  // namespace game
