/*
 * Decides what one entry shows after a mini level and tells listeners when it becomes Unlocked; an
 * unchanged state raises no event.
 */
#include "game/progression/UnlockableItemPop.h"

namespace game {

void UnlockableItemPop::ChangeState(UnlockableItemPopState state) {
  if (State == state) return;
  State = state;
  state_Visulize = state;
  if (state == UnlockableItemPopState::Unlocked) s_Unlocked_event.Invoke();
}

UnlockableShowing UnlockableItemPop::ShowingAt(int n) const {
  if (State == UnlockableItemPopState::Claimed) return UnlockableShowing::Nothing;
  const bool withBar = ShowAtEveryLvl && ShowProgressBar;
  const bool withoutBar = !ShowAtEveryLvl && !ShowProgressBar;
  if (UnlockAtLvl == n && withoutBar) return UnlockableShowing::Announcement;
  // With both flags set, ShowFrom 2 and UnlockAtLvl 4, levels 2 and 3 give a step and level 4 the
  // unlock.
  if (UnlockAtLvl != n && withBar && ShowFrom <= n && n < UnlockAtLvl) return UnlockableShowing::ProgressStep;
  if (UnlockAtLvl == n && withBar && ShowFrom <= n) return UnlockableShowing::UnlockWithProgress;
  return UnlockableShowing::Nothing;
}

}  // namespace game
