/*
 * Turns a mini level's place in an entry's range into a percentage and moves the bar there frame
 * by frame. The image and the label advance on separate counters, 0 to 1 and 0 to 100, and the
 * label's counter decides when the bar has arrived. Both counters survive closing, so the next
 * step continues from the last one.
 */
#include "game/progression/UnlockableProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

float UnlockableProgressBar::TargetPercent(int showFrom, int unlockAt, int currentminiLvl) {
  // Both ends count, hence the + 1: from 1 to 3 there are three steps of 33.33, and level 2 gives
  // 66.67, rounded to 67. unlockAt must not be showFrom - 1, which would divide by zero.
  const float step = 100.0f / static_cast<float>(unlockAt - showFrom + 1);
  const float percent = step * static_cast<float>(currentminiLvl - showFrom + 1);
  // Rounding also brings the last step back to exactly 100, which Update needs to report
  // filledCompletely.
  return std::nearbyint(percent);
}

void UnlockableProgressBar::SetTargetFill(int showFrom, int unlockAt, int currentminiLvl) {
  targetFillPercent = TargetPercent(showFrom, unlockAt, currentminiLvl);
  targetFillValue = targetFillPercent / 100.0f;
}

void UnlockableProgressBar::EnableProgressBar() {
  if (progressbar_Gobj) progressbar_Gobj->SetActive(true);
}

void UnlockableProgressBar::DisableProgressBAr() {
  if (progressbar_Gobj) progressbar_Gobj->SetActive(false);
}

void UnlockableProgressBar::ChangeState(UnlockableProgressBarState newState) {
  if (state != newState) state = newState;
}

void UnlockableProgressBar::ShowPercent(float percent) {
  if (progressbar_Text) progressbar_Text->SetText(std::to_string(engine::Mathf::RoundToInt(percent)) + "%");
}

void UnlockableProgressBar::Update() {
  if (state == UnlockableProgressBarState::filledCompletely || state == UnlockableProgressBarState::Closed) return;
  const float dt = engine::Time::DeltaTime();
  if (targetFillValue >= currentFillValue) currentFillValue += fillValuePerIndex * dt;
  if (progressbarFill_Image) progressbarFill_Image->SetFillAmount(currentFillValue);

  if (currentFillPercent <= targetFillPercent) {
    currentFillPercent += fillPercentPerIndex * dt;
    if (state == UnlockableProgressBarState::Opened && progressbarFilling_FB) progressbarFilling_FB->Play();
    // The last step may pass the target by a frame's worth; the label never shows more than it.
    ShowPercent(std::min(currentFillPercent, targetFillPercent));
  }
  if (currentFillPercent > 100) {
    currentFillPercent = 100;
    ShowPercent(100);
  }
  // callOnce limits the bar to one report until OnEnable clears it. Update keeps running in the
  // filled state, so without it the events would repeat each frame.
  if (currentFillPercent >= 100 && !callOnce) {
    // Listeners of this event still see the old State(); those of s_ProgressBarState_event see the
    // new one.
    s_BarFilledCompletely_event.Invoke();
    ChangeState(UnlockableProgressBarState::filledCompletely);
    s_ProgressBarState_event.Invoke(UnlockableProgressBarState::filledCompletely);
    currentFillPercent = 100;
    ShowPercent(100);
    callOnce = true;
  } else if (currentFillPercent >= targetFillPercent && currentFillPercent > 0 && currentFillPercent < 100 &&
             !callOnce) {
    s_BarFilled_event.Invoke();
    ChangeState(UnlockableProgressBarState::filled);
    s_ProgressBarState_event.Invoke(UnlockableProgressBarState::filled);
    callOnce = true;
  }
}

}  // namespace game
