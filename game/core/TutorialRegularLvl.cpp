/*
 * Waits on two FoodPlacer events while enabled. A selected food is compared with the rows of
 * kHints, and a match shows that row's hint object and plays its animation; a spawned food hides
 * the hints again. The row number ties the table, the scene objects and the shown-once flags
 * together.
 */
#include "game/core/TutorialRegularLvl.h"

#include "engine/anim/Animator.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"

namespace game {

void TutorialRegularLvl::OnEnable() {
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &TutorialRegularLvl::CheckFoodItemSet);
  FoodPlacer::s_FoodItemSpawned_event.Add(this, &TutorialRegularLvl::DisableTutorail);
}

void TutorialRegularLvl::OnDisable() {
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &TutorialRegularLvl::CheckFoodItemSet);
  FoodPlacer::s_FoodItemSpawned_event.Remove(this, &TutorialRegularLvl::DisableTutorail);
}

void TutorialRegularLvl::Start() { animator_ = GetGameObject()->GetComponent<engine::Animator>(); }

// The default case serves row 3, so a fifth row in kHints would share FoodItemSet4 and its flag
// until it gets a case here and in AppliedOnce.
engine::Ref<engine::GameObject>& TutorialRegularLvl::HintObject(int row) {
  switch (row) {
    case 0: return FoodItemSet1;
    case 1: return FoodItemSet2;
    case 2: return FoodItemSet3;
    default: return FoodItemSet4;
  }
}

bool& TutorialRegularLvl::AppliedOnce(int row) {
  switch (row) {
    case 0: return FIS1ApplyOnce;
    case 1: return FIS2ApplyOnce;
    case 2: return FIS3ApplyOnce;
    default: return FIS4ApplyOnce;
  }
}

void TutorialRegularLvl::HideAll() {
  for (int row = 0; row < static_cast<int>(kHints.size()); ++row) {
    if (HintObject(row)) HintObject(row)->SetActive(false);
  }
}

void TutorialRegularLvl::CheckFoodItemSet(FoodItem* food) {
  if (!food) return;
  for (int row = 0; row < static_cast<int>(kHints.size()); ++row) {
    // PinkJuice matches row 1, shows FoodItemSet2 and sets FIS2ApplyOnce. Picked again, it matches
    // no row, and whatever hint is showing stays.
    if (kHints[row].food != food->Data().Type || AppliedOnce(row)) continue;
    HideAll();
    if (HintObject(row)) HintObject(row)->SetActive(true);
    AppliedOnce(row) = true;
    if (animator_) animator_->Play(kHints[row].animationState);
    return;
  }
}

void TutorialRegularLvl::DisableTutorail(FoodItem*) { HideAll(); }

}  // namespace game
