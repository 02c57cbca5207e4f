/*
 * Tracks whether a spot is free or taken; Start frees it and fetches the collider that being taken
 * disables.
 */
#include "game/showcase/LunchBoxPlacePoint.h"

#include "engine/physics/Collider.h"
#include "game/showcase/ShowCaseCharacter.h"

namespace game {

void LunchBoxPlacePoint::Start() {
  ChangeState(LunchBoxPlacePointState::untriggered);
  collider_ = GetComponent<engine::Collider>();
}

ShowCaseCharacter* LunchBoxPlacePoint::GetShowCaseCharacter() const { return showCaseCharacter.Get(); }

void LunchBoxPlacePoint::ChangeState(LunchBoxPlacePointState newState) {
  if (state != newState) state = newState;
  // Tests newState outside the change check, so repeating triggered disables the collider again.
  if (newState == LunchBoxPlacePointState::triggered) {
    if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
  }
}

}  // namespace game
