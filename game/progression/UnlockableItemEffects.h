#pragma once
// What the revealed food, lunch box and character of an unlock window share: a claim effect and
// an unlock effect, both set in the scene.
#include "engine/core/Engine.h"
#include "engine/facilities/Feedback.h"

namespace game {

class UnlockableItemEffects : public engine::Behaviour {
 public:
  engine::Ref<engine::Feedback> claimed_FB, unlocked_FB;

 protected:
  void PlayClaimed() {
    if (claimed_FB) claimed_FB->Play();
  }
  void PlayUnlocked() {
    if (unlocked_FB) unlocked_FB->Play();
  }
};

}  // namespace game
