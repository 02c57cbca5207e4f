/*
 * Plays the cover and uncover feedbacks and remembers which came last. Callers ask for the cover,
 * at once or after a delay; the uncovering comes from a direct call, or from the next box waiting
 * for input or game play starting. Those two events can follow each other, so both check the
 * remembered state and the second finds nothing left to uncover.
 */
#include "game/core/ScreenFader.h"

#include "engine/facilities/Feedback.h"
#include "game/core/GameManager.h"
#include "game/core/MiniLevel.h"

namespace game {

void ScreenFader::OnEnable() {
  MiniLevel::s_OnStateChanged_event.Add(this, &ScreenFader::OnMiniLevelState);
  GameManager::s_OnStateChanged_event.Add(this, &ScreenFader::OnGameState);
}

void ScreenFader::OnDisable() {
  MiniLevel::s_OnStateChanged_event.Remove(this, &ScreenFader::OnMiniLevelState);
  GameManager::s_OnStateChanged_event.Remove(this, &ScreenFader::OnGameState);
}

void ScreenFader::ShowScreenFade() {
  if (show_FB) show_FB->Play();
  ChangeState(ScreenFaderState::Showing);
}

void ScreenFader::ShowScreenFade(float delay) { StartCoroutine(ShowAfter(delay)); }

// The state turns to Showing only after the wait, when the cover really starts.
engine::Routine ScreenFader::ShowAfter(float delay) {
  co_await engine::Seconds(delay);
  ShowScreenFade();
}

void ScreenFader::UnShowScreenFade() {
  if (unshow_FB) unshow_FB->Play();
  ChangeState(ScreenFaderState::UnShowing);
}

void ScreenFader::OnMiniLevelState(MiniLevelState state, MiniLevelType) {
  if (state == MiniLevelState::WaitingForInput && State_ == ScreenFaderState::Showing) UnShowScreenFade();
}

// The canvas is switched off for the box showcase and the day's end and back on with the new day;
// the remembered cover state is not touched by this.
void ScreenFader::OnGameState(GameState state) {
  switch (state) {
    case GameState::NewDayLoaded:
      if (canvas) canvas->SetActive(true);
      break;
    case GameState::GamePlay:
      if (State_ == ScreenFaderState::Showing) UnShowScreenFade();
      break;
    case GameState::ShowCaseLunchBoxes:
    case GameState::DayCompleted:
      if (canvas) canvas->SetActive(false);
      break;
    default:
      break;
  }
}

}  // namespace game
