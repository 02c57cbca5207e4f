/*
 * Gives the mini-level enums fixed text labels through overloads of one name, so the argument's
 * type picks the switch. The switches have no default case, so a compiler that warns about
 * unhandled enumerators can point at a value added without a label.
 */
#include "game/core/MiniLevelState.h"

namespace game {

const char* ToString(MiniLevelType type) {
  switch (type) {
    case MiniLevelType::none: return "none";
    case MiniLevelType::RegularLevel: return "RegularLevel";
    case MiniLevelType::SpecialLevel: return "SpecialLevel";
    case MiniLevelType::ThemedLevel: return "ThemedLevel";
    case MiniLevelType::LunchBoxCustomize: return "LunchBoxCustomize";
    case MiniLevelType::StackedBox: return "StackedBox";
  }
  // Reached when the value matches no enumerator, for example 9 cast to the enum; the label is
  // then the same as for none, so callers never get a null pointer.
  return "none";
}

const char* ToString(MiniLevelState state) {
  switch (state) {
    case MiniLevelState::none: return "none";
    case MiniLevelState::WaitingForInput: return "WaitingForInput";
    case MiniLevelState::Playing: return "Playing";
    case MiniLevelState::ShowPopups: return "ShowPopups";
    case MiniLevelState::Completed: return "Completed";
  }
  return "none";
}

const char* ToString(ThemeLevelName name) {
  switch (name) {
    case ThemeLevelName::none: return "none";
    case ThemeLevelName::Valentine: return "Valentine";
    case ThemeLevelName::RainbowPoper: return "RainbowPoper";
  }
  return "none";
}

const char* ToString(SpecialLevelName name) {
  switch (name) {
    case SpecialLevelName::none: return "none";
    case SpecialLevelName::AppleFrogs: return "AppleFrogs";
    case SpecialLevelName::ConeIceCream: return "ConeIceCream";
    case SpecialLevelName::HPotter: return "HPotter";
    case SpecialLevelName::BananaGiraff: return "BananaGiraff";
    case SpecialLevelName::WaffleButterfly: return "WaffleButterfly";
  }
  return "none";
}

}  // namespace game
