#pragma once
#include <cstdint>

namespace game {

enum class MiniLevelType : std::int32_t {
  none = 0,
  RegularLevel = 1,
  SpecialLevel = 2,
  ThemedLevel = 3,
  LunchBoxCustomize = 4,
  StackedBox = 5,
};

enum class MiniLevelState : std::int32_t {
  none = 0,
  WaitingForInput = 1,  // the box is shown, not yet opened
  Playing = 2,          // the box is open and its food setting active
  ShowPopups = 3,       // finished and paid; the unlock pop-ups are up
  Completed = 4,
};

// Labels of optional levels, used only in statistics.
enum class ThemeLevelName : std::int32_t { none = 0, Valentine = 1, RainbowPoper = 2 };
enum class SpecialLevelName : std::int32_t {
  none = 0,
  AppleFrogs = 1,
  ConeIceCream = 2,
  HPotter = 3,
  BananaGiraff = 4,
  WaffleButterfly = 5,
};

const char* ToString(MiniLevelType type);
const char* ToString(MiniLevelState state);
const char* ToString(ThemeLevelName name);
const char* ToString(SpecialLevelName name);

}  // namespace game
