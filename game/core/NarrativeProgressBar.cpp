/*
 * Follows the day flow, the mini levels, the lunch box and the game state, and turns them into a
 * day label and a row of marked slots. The slot number and the mini-level type arrive in separate
 * events and are only stored; later lunch-box and game-state events decide what is visible and
 * redraw from the stored values. The day number is not kept here but read from the preference
 * store at each refresh.
 */
#include "game/core/NarrativeProgressBar.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/NarrativePBSlot.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"

#include <fmt/format.h>

namespace game {

void NarrativeProgressBar::OnEnable() {
  LevelManager::s_NarrativeProgressBarNum_event.Add(this, &NarrativeProgressBar::SetCurrentIndex);
  MiniLevel::s_OnStateChanged_event.Add(this, &NarrativeProgressBar::OnMiniLevelState);
  LunchBox::s_OnStateChanged_event.Add(this, &NarrativeProgressBar::OnLunchBoxState);
  GameManager::s_OnStateChanged_event.Add(this, &NarrativeProgressBar::OnGameState);
  // Draws at once from the stored index and day number instead of waiting for the next event.
  UpdateProgressBar();
  RefreshDayLabel();
}

// Mirrors OnEnable pair by pair; a handler added there needs its removal here, or the event would
// keep calling a disabled bar.
void NarrativeProgressBar::OnDisable() {
  LevelManager::s_NarrativeProgressBarNum_event.Remove(this, &NarrativeProgressBar::SetCurrentIndex);
  MiniLevel::s_OnStateChanged_event.Remove(this, &NarrativeProgressBar::OnMiniLevelState);
  LunchBox::s_OnStateChanged_event.Remove(this, &NarrativeProgressBar::OnLunchBoxState);
  GameManager::s_OnStateChanged_event.Remove(this, &NarrativeProgressBar::OnGameState);
}

// Day 3 gives "第3天". The number sits inside the Chinese text, so the English lookup has to go by
// pattern.
std::string NarrativeProgressBar::DayLabel(int day) { return fmt::format("第{}天", day); }

void NarrativeProgressBar::RefreshDayLabel() {
  const int day = engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_DayNum_Key, 1);
  if (currentNarrative_text) currentNarrative_text->SetText(DayLabel(day));
}

// Slot 1 becomes index 0. Nothing is redrawn here; the marks follow at the next UpdateProgressBar.
void NarrativeProgressBar::SetCurrentIndex(int index) { currentIndex = index - 1; }

void NarrativeProgressBar::UpdateProgressBar() {
  // The fill counts completed slots: with 0.25 per slot, slot 3 is index 2 and fills 0.5, with
  // slots 0 and 1 completed and slot 2 current.
  if (barFill_Image) barFill_Image->SetFillAmount(fillPerValue * static_cast<float>(currentIndex));
  // The bar outlives the day: slots after the current one are marked to come, or yesterday's
  // completed marks would stay on them. A saved slot past the list marks every slot done.
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    NarrativePBSlot* slot = slots[i].Get();
    if (!slot) continue;
    slot->EnableCurrentLevel(i == currentIndex);
    slot->EnableCompletedLevel(i < currentIndex);
    slot->EnableNextLevel(i > currentIndex);
  }
}

void NarrativeProgressBar::Show(bool label, bool bar) {
  if (currentNarrativeUI_Gobj) currentNarrativeUI_Gobj->SetActive(label);
  if (groupedBar_Gobj) groupedBar_Gobj->SetActive(bar);
}

void NarrativeProgressBar::OnLunchBoxState(LunchBoxState state) {
  // The bar belongs to the closed box, so any other box state hides both the label and the slots.
  if (state != LunchBoxState::StartClosed) {
    Show(false, false);
    return;
  }
  // The left side is the member holding the last type sent by OnMiniLevelState; before "::" the
  // same name is looked up as a type, so it means the enum. A themed level keeps the day label but
  // hides the slots.
  Show(true, MiniLevelType != MiniLevelType::ThemedLevel);
  UpdateProgressBar();
}

void NarrativeProgressBar::OnGameState(GameState state) {
  switch (state) {
    case GameState::NewDayLoaded:
      // The day flow has already sent the new day's slot (a resumed day starts past slot 1), so
      // the index is left as sent.
      RefreshDayLabel();
      Show(true, true);
      break;
    case GameState::KitchenUpgrade:
    case GameState::LunchBoxCustomization:
      Show(false, false);
      break;
    case GameState::GamePlay:
      Show(true, true);
      UpdateProgressBar();
      break;
    default:
      break;
  }
}

}  // namespace game
