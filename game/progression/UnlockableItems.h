#pragma once
// The 3D side of an unlock window: the revealed food, lunch box or character, and the effects the
// window's own triggers play on them.
#include "engine/core/Engine.h"
#include "engine/facilities/Feedback.h"

namespace engine {
class Animator;
}

namespace game {

// Shared by the three item kinds: a claim effect and an unlock effect.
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

class UnlockableFoodItem : public UnlockableItemEffects {
 public:
  engine::Ref<engine::GameObject> foodItem;
  void OnProgressCompletedlyFilled() {
    PlayClaimed();
    PlayUnlocked();
  }
};

class UnlockableSpecialCharacter : public UnlockableItemEffects {
 public:
  engine::Ref<engine::GameObject> specialCharacter;
  void OnProgressCompletedlyFilled() {
    PlayClaimed();
    PlayUnlocked();
  }
};

class UnlockableLunchBox : public UnlockableItemEffects {
 public:
  engine::Ref<engine::GameObject> lunchBox;
  engine::Ref<engine::Animator> animator;
  // Opens the revealed box's lid.
  void OpenLunchBox();
  void EnableBox() { PlayUnlocked(); }
};

}  // namespace game
