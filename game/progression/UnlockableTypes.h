#pragma once
// The kinds and states of unlockable entries and of their progress bars.
#include <cstdint>

namespace game {

enum class UnlockableItemType : std::int32_t {
  FoodItem = 0,
  LunchBox = 1,  // its unlock is saved
  SpecialCharacter = 2,
  ThemedLevel = 3,
  LunchBoxCustomize = 4,
};

enum class UnlockableItemPopState : std::int32_t { none = 0, locked = 1, Unlocked = 2, Claimed = 3 };

enum class UnlockableProgressBarState : std::int32_t {
  none = 0,
  Opened = 1,
  filled = 2,
  filledCompletely = 3,
  Closed = 4,
};

// What an entry shows after a given mini level.
enum class UnlockableShowing { Nothing, Announcement, ProgressStep, UnlockWithProgress };

}  // namespace game
