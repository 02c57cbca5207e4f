/*
 * Looks up the animator once at Start, then answers an opened box with a random reaction index and
 * an effect, each skipped if its reference is empty.
 */
#include "game/showcase/ShowCaseCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/facilities/Feedback.h"

namespace game {

void ShowCaseCharacter::Start() { animator_ = GetGameObject()->GetComponentInChildren<engine::Animator>(true); }

void ShowCaseCharacter::LunchBoxOpenReaction() {
  if (engine::Animator* animator = animator_.Get()) animator->SetInteger(kReactionIndex, engine::Random::Range(0, 2));
  if (engine::Feedback* feedback = happyReaction_FB.Get()) feedback->Play();
}

}  // namespace game
