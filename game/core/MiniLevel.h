#pragma once
// One mini level of a day: its kind, its box and its food setting, and the mini-level state that
// the placement, input, coin, camera and pop-up components follow.
#include "engine/core/Engine.h"
#include "game/core/MiniLevelState.h"

namespace game {

class LunchBox;

class MiniLevel {
 public:
  static inline engine::Event<MiniLevelState, MiniLevelType> s_OnStateChanged_event;

  MiniLevelType levelType = MiniLevelType::RegularLevel;
  ThemeLevelName themeLevelName = ThemeLevelName::none;
  // Optional level: played only when unlocked with a rewarded video in the pop-ups before it.
  bool isRvOnlyPlayed = false;
  engine::Ref<game::LunchBox> LunchBox;      // inactive until the level begins
  engine::Ref<engine::GameObject> ItemSetting;  // active only while the level is played

  MiniLevelType LevelType() const { return levelType; }
  ThemeLevelName GetThemeLevelName() const { return themeLevelName; }
  SpecialLevelName GetSpecialLevelName() const { return specialLevelName_; }
  void SetSpecialLevelName(SpecialLevelName name) { specialLevelName_ = name; }
  MiniLevelState State() const { return State_; }

  // Raises the state event only when the state actually changes.
  void ChangeState(MiniLevelState newState);

 private:
  SpecialLevelName specialLevelName_ = SpecialLevelName::none;
  MiniLevelState State_ = MiniLevelState::none;
  MiniLevelState state = MiniLevelState::none;  // mirror of State_, for display
};

}  // namespace game
