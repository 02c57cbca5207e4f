/*
 * Keeps the shelf in step with the customisation screen through three events. The customise button
 * raises the shelf and refreshes the list of unlocked models, a selection decides which of them
 * stand on it, and the end of customisation lowers it after a delay. SwitchLunchBoxes reads the
 * list that FilterUnlockedLunchBoxes fills, so a box unlocked since the last refresh appears only
 * after the button has been pressed again.
 */
#include "game/showcase/LunchBoxCollection.h"

#include "game/core/SimpleSaveSystem.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/customization/SelectLunchBox.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/ui/StartScreenUI.h"

#include <algorithm>

namespace game {

namespace {

// Returns null for an empty reference as well as for an object without LunchBoxData, so callers
// need one check.
LunchBoxData* DataOf(const engine::Ref<engine::GameObject>& box) {
  engine::GameObject* object = box.Get();
  return object ? object->GetComponent<LunchBoxData>() : nullptr;
}

}  // namespace

void LunchBoxCollection::OnEnable() {
  StartScreenUI::s_LBCustomizeButtonClicked_event.Add(this, &LunchBoxCollection::OnLunchBoxCustizationButtonClicked);
  LunchBoxCustomization::s_OnLBCustomizationState_event.Add(this, &LunchBoxCollection::OnLUnchBoxCustomizationState);
  SelectLunchBox::s_SelectedLunchBoxType_event.Add(this, &LunchBoxCollection::SwitchLunchBoxes);
  if (engine::GameObject* shelf = enabler.Get()) shelf->SetActive(false);
}

void LunchBoxCollection::OnDisable() {
  StartScreenUI::s_LBCustomizeButtonClicked_event.Remove(this, &LunchBoxCollection::OnLunchBoxCustizationButtonClicked);
  LunchBoxCustomization::s_OnLBCustomizationState_event.Remove(this, &LunchBoxCollection::OnLUnchBoxCustomizationState);
  SelectLunchBox::s_SelectedLunchBoxType_event.Remove(this, &LunchBoxCollection::SwitchLunchBoxes);
}

void LunchBoxCollection::OnLunchBoxCustizationButtonClicked() {
  if (engine::GameObject* shelf = enabler.Get()) shelf->SetActive(true);
  FilterUnlockedLunchBoxes();
}

void LunchBoxCollection::FilterUnlockedLunchBoxes() {
  for (const auto& box : allLunchBoxes) {
    LunchBoxData* data = DataOf(box);
    if (!data || !SimpleSaveSystem::Instance()->Get_IsLunchBoxUnlocked(data->UnlockedKey())) continue;
    // The button can be pressed many times and the list is not cleared, so a model already in it
    // is skipped. Identity is the object itself, not its type.
    const bool listed = std::any_of(unlockedLunchBoxes.begin(), unlockedLunchBoxes.end(),
                                    [&](const auto& unlocked) { return unlocked.Get() == box.Get(); });
    if (!listed) unlockedLunchBoxes.push_back(box);
  }
}

void LunchBoxCollection::DisbleAllLunchBoxes() {
  for (const auto& box : allLunchBoxes) {
    if (engine::GameObject* object = box.Get()) object->SetActive(false);
  }
}

void LunchBoxCollection::SwitchLunchBoxes(LunchBoxType selectedLunchBoxType) {
  // Models shown for the previous selection are still active, so all go off first. With A, B and C
  // unlocked, choosing B leaves A and C standing.
  DisbleAllLunchBoxes();
  for (const auto& box : unlockedLunchBoxes) {
    LunchBoxData* data = DataOf(box);
    // A non-null data proves that box holds an object, which makes the dereference valid.
    if (data && data->Type != selectedLunchBoxType) box->SetActive(true);
  }
}

void LunchBoxCollection::OnLUnchBoxCustomizationState(LBCustomizationState state) {
  if (state == LBCustomizationState::none) StartCoroutine(HideShelf());
}

engine::Routine LunchBoxCollection::HideShelf() {
  co_await engine::Seconds(kHideDelay);
  if (engine::GameObject* shelf = enabler.Get()) shelf->SetActive(false);
}

}  // namespace game
