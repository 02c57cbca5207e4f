#pragma once
// One unlockable entry of a day scene: its window, the mini levels from which its bar shows and
// at which it unlocks, and its state (in memory only: `none` whenever the scene loads).
#include "engine/core/Engine.h"
#include "game/progression/UnlockableTypes.h"

#include <string>

namespace game {

struct UnlockableItemPop {
  static inline engine::Event<> s_Unlocked_event;

  std::string Name;  // for the designer
  engine::Ref<engine::GameObject> Item;  // the unlock window object
  int ShowFrom = 1;
  int UnlockAtLvl = 1;
  bool ShowAtEveryLvl = false;
  bool ShowProgressBar = false;
  UnlockableItemType ItemType = UnlockableItemType::FoodItem;
  UnlockableItemPopState State = UnlockableItemPopState::none;
  UnlockableItemPopState state_Visulize = UnlockableItemPopState::none;

  void ChangeState(UnlockableItemPopState state);
  // The first rule that matches, for the mini level that has just finished.
  UnlockableShowing ShowingAt(int miniLevelNumber) const;
};

}  // namespace game
