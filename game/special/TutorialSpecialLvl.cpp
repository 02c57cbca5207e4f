/*
 * Shows a hint when placement starts and hides it when an item is picked. Two flags steer the
 * start subscription: one tells whether it is held, the other outlives a disable and keeps a later
 * enable from subscribing again. The pick subscription simply follows enable and disable.
 */
#include "game/special/TutorialSpecialLvl.h"

#include "engine/anim/Animator.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/SpecialItemPlacer.h"

namespace game {

void TutorialSpecialLvl::OnEnable() {
  if (!listeningForStart_ && !shownOnce_) {
    InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Add(this, &TutorialSpecialLvl::EnableTutorail);
    listeningForStart_ = true;
  }
  SpecialItemPlacer::s_SpecialItemPicked_event.Add(this, &TutorialSpecialLvl::DisableTutorial);
}

void TutorialSpecialLvl::OnDisable() {
  if (listeningForStart_) {
    InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Remove(this, &TutorialSpecialLvl::EnableTutorail);
    listeningForStart_ = false;
  }
  SpecialItemPlacer::s_SpecialItemPicked_event.Remove(this, &TutorialSpecialLvl::DisableTutorial);
}

// Hides only the first hint, the one EnableTutorail can show.
void TutorialSpecialLvl::Start() {
  if (!specialItemsTuts.empty() && specialItemsTuts.front()) specialItemsTuts.front()->SetActive(false);
}

void TutorialSpecialLvl::EnableTutorail() {
  if (!specialItemsTuts.empty() && specialItemsTuts.front()) specialItemsTuts.front()->SetActive(true);
  if (animator) animator->Play(kShowState);
  // The hint is shown once: a box that opens again does not bring it back.
  InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Remove(this, &TutorialSpecialLvl::EnableTutorail);
  listeningForStart_ = false;
  shownOnce_ = true;
}

// Clears the whole list, not just the first entry; empty references are skipped.
void TutorialSpecialLvl::DisableTutorial() {
  for (const engine::Ref<engine::GameObject>& hint : specialItemsTuts)
    if (hint) hint->SetActive(false);
}

}  // namespace game
