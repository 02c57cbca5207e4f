#include "game/placement/LevelFoodSetting.h"

#include "engine/render/Camera.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/OutsideFoodReturner.h"

#include <algorithm>

namespace game {
namespace {
void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void LevelFoodSetting::Start() {
  AddFoodItemsSetsToList();
  s_SendScrollBarCam_event.Invoke(scrollBarCam.Get());
}

void LevelFoodSetting::OnEnable() {
  LunchBox::s_FoodItemAdded_event.Add(this, &LevelFoodSetting::CheckForEmptySets);
  FoodPlacer::s_UndoButtonClicked_event.Add(this, &LevelFoodSetting::ResetEmptyList);
  LunchBox::s_AllFoodItemsRemoved_event.Add(this, &LevelFoodSetting::ResetEmptyList);
  LunchBox::s_AllFoodItemsInLayerRemoved_event.Add(this, &LevelFoodSetting::ResetEmptyList);
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &LevelFoodSetting::DisableSelectTutorial);
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &LevelFoodSetting::DisableScrollTutorial);
  FoodPlacerRaycast::s_ScrollStarted_event.Add(this, &LevelFoodSetting::DisableScrollTutorial);
  FoodPlacer::s_FoodItemSpawned_event.Add(this, &LevelFoodSetting::DisableSelectTutorial);
  LunchBox::s_OnStateChanged_event.Add(this, &LevelFoodSetting::OnLunchBoxStateChanged);
  LunchBoxStacked::s_OnLBStackedState_event.Add(this, &LevelFoodSetting::OnLBStackedState);
  LunchBoxStacked::s_OnLBStackedState_event.Add(this, &LevelFoodSetting::OnLBStackedState_ForTutorial);
  if (!IsStacked_LFS) {
    EnableSelectTutorial();
  } else {
    SetActiveIfAny(threeDScrollBar, false);  // shown once the box is unstacked
  }
}

void LevelFoodSetting::OnDisable() {
  LunchBox::s_FoodItemAdded_event.Remove(this, &LevelFoodSetting::CheckForEmptySets);
  FoodPlacer::s_UndoButtonClicked_event.Remove(this, &LevelFoodSetting::ResetEmptyList);
  LunchBox::s_AllFoodItemsRemoved_event.Remove(this, &LevelFoodSetting::ResetEmptyList);
  LunchBox::s_AllFoodItemsInLayerRemoved_event.Remove(this, &LevelFoodSetting::ResetEmptyList);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &LevelFoodSetting::DisableSelectTutorial);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &LevelFoodSetting::DisableScrollTutorial);
  FoodPlacerRaycast::s_ScrollStarted_event.Remove(this, &LevelFoodSetting::DisableScrollTutorial);
  FoodPlacer::s_FoodItemSpawned_event.Remove(this, &LevelFoodSetting::DisableSelectTutorial);
  LunchBox::s_OnStateChanged_event.Remove(this, &LevelFoodSetting::OnLunchBoxStateChanged);
  LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &LevelFoodSetting::OnLBStackedState);
  LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &LevelFoodSetting::OnLBStackedState_ForTutorial);
}

void LevelFoodSetting::AddFoodItemsSetsToList() {
  for (FoodItemSet* set : GetComponentsInChildren<FoodItemSet>(true)) {
    if (std::find(foodItemSets.begin(), foodItemSets.end(), set) == foodItemSets.end()) {
      foodItemSets.push_back(set);
    }
  }
}

void LevelFoodSetting::CheckForEmptySets(FoodItem*) {
  // A food that went back to the tray refilled its set: like one an undo refills, it is found
  // and counted again once it is used up.
  std::erase_if(emptySets, [](const FoodItemSet* set) { return !set->IsEmpty(); });
  for (FoodItemSet* set : foodItemSets) {
    if (!set->IsEmpty() || std::find(emptySets.begin(), emptySets.end(), set) != emptySets.end()) continue;
    emptySets.push_back(set);
    StartCoroutine(ShowScrollHintAfterDelay());
  }

  const bool interstitials = AdPlaySequenceSystem::Instance()->ShowInterAds;
  const int empty = static_cast<int>(emptySets.size());
  if (!interstitials) {
    if (AllEmpty()) Finish();
    return;
  }
  if (empty < 2) {
    // A tray of a single set never reaches a milestone: it ends when it is empty, like any other.
    if (AllEmpty()) Finish();
    return;
  }
  // Level 1 pauses for an interstitial after every second emptied set, later levels every third.
  const int milestone = SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum() == 1 ? 2 : 3;
  if (empty % milestone == 0) {
    if (!adPlayCheck) {
      RequestMilestoneInterstitial(milestone == 2 ? "twoSlotsCompleted" : "threeItemsFinished");
      adPlayCheck = true;
    } else if (AllEmpty()) {
      // This milestone's interstitial already ran (an undo emptied the list and the sets were
      // found again): without finishing here the box would never close.
      Finish();
    }
  } else {
    adPlayCheck = false;
    if (AllEmpty()) Finish();
  }
}

void LevelFoodSetting::RequestMilestoneInterstitial(const char* placement) {
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  engine::Ref<LevelFoodSetting> self(this);
  ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted(1.0f, placement, [self] {
    if (LevelFoodSetting* setting = self.Get(); setting && setting->AllEmpty()) setting->Finish();
  }));
}

void LevelFoodSetting::Finish() {
  SetActiveIfAny(tutorial_ScrollGobj, false);
  StartCoroutine(RecheckAndRaiseSetsEmpty());
}

bool LevelFoodSetting::AllEmpty() const {
  return emptySets.size() == foodItemSets.size() &&
         std::all_of(emptySets.begin(), emptySets.end(), [](const FoodItemSet* set) { return set->IsEmpty(); });
}

engine::Routine LevelFoodSetting::RecheckAndRaiseSetsEmpty() {
  co_await engine::Seconds(1.25f);
  // The tray is used up once every food dropped from it is at rest in the box: one that comes
  // to rest outside goes back to its set.
  if (OutsideFoodReturner::AnyBoxSettling()) {
    co_await engine::Until([] { return !OutsideFoodReturner::AnyBoxSettling(); });
  }
  if (AllEmpty()) s_FoodSetsEmpty_event.Invoke();
}

engine::Routine LevelFoodSetting::ShowScrollHintAfterDelay() {
  co_await engine::Seconds(0.55f);
  if (AllEmpty()) co_return;
  ++scroolTutCount;
  EnableScrollTutorial();
}

void LevelFoodSetting::ResetEmptyList() { emptySets.clear(); }
void LevelFoodSetting::ResetEmptyList(FoodItem*) { emptySets.clear(); }

void LevelFoodSetting::EnableSelectTutorial() { SetActiveIfAny(tutorial_SelectGobj, true); }

void LevelFoodSetting::DisableSelectTutorial(FoodItem*) {
  SetActiveIfAny(tutorial_SelectGobj, false);
  // The pick hint is gone for the rest of the level once a food was picked or placed.
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &LevelFoodSetting::DisableSelectTutorial);
}

void LevelFoodSetting::EnableScrollTutorial() { SetActiveIfAny(tutorial_ScrollGobj, true); }
void LevelFoodSetting::DisableScrollTutorial() { SetActiveIfAny(tutorial_ScrollGobj, false); }
void LevelFoodSetting::DisableScrollTutorial(FoodItem*) { DisableScrollTutorial(); }

void LevelFoodSetting::OnLunchBoxStateChanged(LunchBoxState state) {
  // The tray goes away for the topping stage.
  if (state == LunchBoxState::PlaceToppings) GetGameObject()->SetActive(false);
}

// The tray is offered only while a tray of the stack is out.
void LevelFoodSetting::OnLBStackedState(LunchBoxStackedState state) {
  if (state == LunchBoxStackedState::Unstacked) {
    SetActiveIfAny(threeDScrollBar, true);
    AddFoodItemsSetsToList();
    return;
  }
  SetActiveIfAny(threeDScrollBar, false);
  SetActiveIfAny(tutorial_ScrollGobj, false);
  SetActiveIfAny(tutorial_SelectGobj, false);
}

void LevelFoodSetting::OnLBStackedState_ForTutorial(LunchBoxStackedState state) {
  if (state != LunchBoxStackedState::Unstacked) return;
  EnableSelectTutorial();
  LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &LevelFoodSetting::OnLBStackedState_ForTutorial);
}

}  // namespace game
