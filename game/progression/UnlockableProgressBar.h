#pragma once
// The bar of an unlock window: fills from where it last stood up to the entry's percentage at
// 70 % per second, and reports when it gets there.
#include "engine/core/Engine.h"
#include "engine/facilities/Feedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/UnlockableTypes.h"

namespace game {

class UnlockableProgressBar : public engine::Behaviour {
 public:
  static inline engine::Event<> s_BarFilled_event;
  static inline engine::Event<> s_BarFilledCompletely_event;
  static inline engine::Event<UnlockableProgressBarState> s_ProgressBarState_event;

  engine::Ref<engine::GameObject> progressbar_Gobj;
  engine::Ref<engine::Image> progressbarFill_Image;
  engine::Ref<engine::Text> progressbar_Text;
  engine::Ref<engine::Feedback> progressbarFilling_FB;
  int currentIndex = 0;
  float fillValuePerIndex = 0.7f;
  float targetFillValue = 0;
  float currentFillValue = 0;
  float fillPercentPerIndex = 70;
  float targetFillPercent = 0;
  float currentFillPercent = 0;
  bool callOnce = false;
  UnlockableProgressBarState state = UnlockableProgressBarState::none;

  // P = 100 / (unlockAt − showFrom + 1) × (currentminiLvl − showFrom + 1) in single precision,
  // rounded half to even: 12.5 shows as 12 and 37.5 as 38.
  void SetTargetFill(int showFrom, int unlockAt, int currentminiLvl);
  static float TargetPercent(int showFrom, int unlockAt, int currentminiLvl);
  void EnableProgressBar();
  void DisableProgressBAr();
  void ChangeState(UnlockableProgressBarState newState);
  UnlockableProgressBarState State() const { return state; }

 protected:
  void OnEnable() override { callOnce = false; }
  void Update() override;

 private:
  void ShowPercent(float percent);
};

}  // namespace game
