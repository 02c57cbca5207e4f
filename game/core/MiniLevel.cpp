/*
 * Moves a mini level to a new state, updating both copies before listeners hear of it.
 */
#include "game/core/MiniLevel.h"

namespace game {

void MiniLevel::ChangeState(MiniLevelState newState) {
  if (State_ == newState) return;
  State_ = newState;
  state = newState;
  s_OnStateChanged_event.Invoke(newState, levelType);
}

}  // namespace game
