/*
 * Polls the keyboard once per frame and turns a key press into a feedback, a delayed failure, a
 * game state change or a lunch-box request. Unset feedbacks are skipped, and so is a box request
 * when the scene has no box.
 */
#include "game/ui/VideoMomentsControl.h"

#include "engine/facilities/Feedback.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"

namespace game {

namespace {

void Play(const engine::Ref<engine::Feedback>& feedback) {
  if (feedback) feedback->Play();
}

void RequestBoxState(LunchBoxState state) {
  if (LunchBox* box = engine::FindObjectOfType<LunchBox>()) box->ChangeState(state, 0.0f);
}

}  // namespace

void VideoMomentsControl::Update() {
  using engine::Input::GetKeyDown;
  using engine::KeyCode;
  if (GetKeyDown(KeyCode::P)) Play(Perfect_FB);
  if (GetKeyDown(KeyCode::X)) Play(X_FB);
  // Presses are not merged: F pressed twice within a second starts two routines and plays the
  // failure feedbacks twice.
  if (GetKeyDown(KeyCode::F)) StartCoroutine(PlayFailLater());
  if (GetKeyDown(KeyCode::W)) GameManager::Instance()->ChangeGameState(GameState::DayCompleted, kDayCompletedDelay);
  if (GetKeyDown(KeyCode::O)) RequestBoxState(LunchBoxState::Open);
  if (GetKeyDown(KeyCode::C)) RequestBoxState(LunchBoxState::Close);
}

engine::Routine VideoMomentsControl::PlayFailLater() {
  co_await engine::Seconds(kFailDelay);
  Play(Fail_FB);
  Play(FailText_FB);
}

}  // namespace game
