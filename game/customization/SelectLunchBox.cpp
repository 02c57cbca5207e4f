/*
 * Browses the flow's unlockedLunchBoxes by currentIndex, which is the only state kept here.
 * Enabling picks the starting box, the arrows go through Step, and both paths hide the boxes
 * before ShowCurrentBox activates one and announces its type. OK leaves the index alone and moves
 * the flow on to the colour stage.
 */
#include "game/customization/SelectLunchBox.h"

#include "engine/facilities/Feedback.h"
#include "engine/ui/Button.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/lunchbox/LunchBoxData.h"

namespace game {

void SelectLunchBox::OnEnable() {
  LunchBoxCustomization* flow = lunchBoxCustomization_ref.Get();
  if (flow && !flow->unlockedLunchBoxes.empty()) {
    flow->HideUnlockedBoxes();
    for (std::size_t i = 0; i < flow->unlockedLunchBoxes.size(); ++i) {
      engine::GameObject* box = flow->unlockedLunchBoxes[i].Get();
      LunchBoxData* data = box ? box->GetComponent<LunchBoxData>() : nullptr;
      // If no unlocked box matches the current level's type, the index from the previous visit
      // stays in force.
      if (data && data->Type == flow->CurrentLunchBoxTypeInLevel) currentIndex = static_cast<int>(i);
    }
    ShowCurrentBox();
  }
  SetArrows();
}

void SelectLunchBox::NextBox_Button_Clicked() { Step(1); }

void SelectLunchBox::PreviousBox_Button_Clicked() { Step(-1); }

void SelectLunchBox::BoxOkButton_Clicked() {
  if (LunchBoxCustomization* flow = lunchBoxCustomization_ref.Get()) {
    flow->ChangeState(LBCustomizationState::SelectColor, 0.0f);
  }
}

void SelectLunchBox::Step(int direction) {
  LunchBoxCustomization* flow = lunchBoxCustomization_ref.Get();
  if (!flow) return;
  const int count = static_cast<int>(flow->unlockedLunchBoxes.size());
  const int next = currentIndex + direction;
  // A step past either end is dropped: with three boxes and index 2, next would be 3, so the index
  // stays at 2 and the same box is shown again.
  if (next >= 0 && next < count) currentIndex = next;
  SetArrows();
  flow->HideUnlockedBoxes();
  ShowCurrentBox();
  if (engine::Feedback* feedback = nextAndpreviousBox_FB.Get()) feedback->Play();
}

void SelectLunchBox::SetArrows() {
  LunchBoxCustomization* flow = lunchBoxCustomization_ref.Get();
  const int count = flow ? static_cast<int>(flow->unlockedLunchBoxes.size()) : 0;
  // With three boxes the next arrow works at 0 and 1 and the previous arrow at 1 and 2. With one
  // box or none, at index 0, both are disabled.
  if (engine::Button* next = nextBox_Button.Get()) next->SetInteractable(currentIndex >= 0 && currentIndex < count - 1);
  if (engine::Button* previous = previousBox_Button.Get()) previous->SetInteractable(currentIndex > 0);
}

void SelectLunchBox::ShowCurrentBox() {
  LunchBoxCustomization* flow = lunchBoxCustomization_ref.Get();
  // Also covers an empty list, where even index 0 is out of range.
  if (!flow || currentIndex < 0 || currentIndex >= static_cast<int>(flow->unlockedLunchBoxes.size())) return;
  engine::GameObject* box = flow->unlockedLunchBoxes[currentIndex].Get();
  if (!box) return;
  box->SetActive(true);
  if (auto* data = box->GetComponent<LunchBoxData>()) s_SelectedLunchBoxType_event.Invoke(data->Type);
}

}  // namespace game
