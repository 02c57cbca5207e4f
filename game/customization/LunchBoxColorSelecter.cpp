/*
 * Shows the colour canvas while a box is in its SelectColor state and turns a chosen code into a
 * full scheme from the shared data. Select broadcasts that scheme and keeps it, so that OK can
 * send the same one before moving the flow on.
 */
#include "game/customization/LunchBoxColorSelecter.h"

#include "engine/ui/Button.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void LunchBoxColorSelecter::OnEnable() { LunchBox::s_OnStateChanged_event.Add(this, &LunchBoxColorSelecter::OnLunchBoxState); }

void LunchBoxColorSelecter::OnDisable() {
  LunchBox::s_OnStateChanged_event.Remove(this, &LunchBoxColorSelecter::OnLunchBoxState);
}

void LunchBoxColorSelecter::OnLunchBoxState(LunchBoxState state) {
  const bool selecting = state == LunchBoxState::SelectColor;
  if (engine::GameObject* canvas = canvas_Gobj.Get()) canvas->SetActive(selecting);
  if (selecting) {
    if (engine::Button* ok = colorOk_button.Get()) ok->SetInteractable(true);
  }
}

void LunchBoxColorSelecter::Select(LunchBoxColorCode code) {
  if (!data) return;
  for (const LunchBoxColor& color : data->LunchBoxColors) {
    // A code that no scheme has raises no event and leaves the earlier selection in place.
    if (color.colorCode != code) continue;
    s_selectedLBColor_event.Invoke(color);
    selectedLBColor = color;
  }
}

void LunchBoxColorSelecter::ColorOkButton_Clicked() {
  // If nothing was selected, this carries the field as it stands, by default a scheme with code
  // none and no materials.
  s_ColorOkButtonClicked_event.Invoke(selectedLBColor);
  if (LunchBoxCustomization* flow = lunchBoxCustomization_ref.Get()) {
    flow->ChangeState(LBCustomizationState::PlaceStikers, kStickersDelay);
  }
  ZorvAdsManager::showInterstitial(ZorvAdsManager::activity_win);
}

}  // namespace game
