#pragma once
// After each mini level, walks the day's unlockable entries in order and opens the window of each
// one that is due: a progress step, an unlock with a filling bar, or an announcement. One window
// at a time; windows that need the player wait for the claim and close behind the screen fade.
#include "engine/core/Engine.h"
#include "game/core/MiniLevelState.h"
#include "game/progression/UnlockableItemPop.h"

#include <string>
#include <vector>

namespace game {

class Unlockable;
class UnlockableProgressBar;

class UnlockablePoper : public engine::Behaviour {
 public:
  static inline engine::Event<> s_PopupsOpned_event;
  static inline engine::Event<> s_AllPopupsClosed_event;
  static inline engine::Event<bool> s_NoPopupsToShow;

  std::string Description;
  std::vector<UnlockableItemPop> itemPops;
  int currentIndex = 0;
  int currentMiniLvlNum = 0;
  UnlockableItemPop* currentUnlockableItemPop = nullptr;

  void OnMiniLvlStateChanged(MiniLevelState state, MiniLevelType type);
  void SetCurrentMiniLvlNum(int n) { currentMiniLvlNum = n; }
  void OnContinueButtonClicked();
  // Saves the lasting part of the windows due at the current mini level: the lunch boxes that
  // unlock there with their bar. The day flow calls it in the batch that pays the mini level, so
  // a box is unlocked exactly when the level that unlocks it is paid, whether or not the process
  // lives to show its window.
  void SaveUnlocksDue();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowPopUps();
  engine::Routine ShowAnnouncement(UnlockableItemPop& entry, Unlockable& window);
  engine::Routine ShowProgressStep(UnlockableItemPop& entry, UnlockableProgressBar& bar);
  engine::Routine ShowUnlock(UnlockableItemPop& entry, Unlockable& window, UnlockableProgressBar& bar);
  void MakeCurrent(UnlockableItemPop& entry);
  static void ClearFade();
  static void ShowItem(UnlockableItemPop& entry, bool shown);
};

}  // namespace game
