#include "game/core/GameManager.h"

#include "engine/facilities/Haptics.h"
#include "engine/facilities/SoundManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/VoskGameManager.h"

namespace game {

void GameManager::OnEnable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &GameManager::OnLevelLoadCompleted);
  engine::SceneManager::sceneLoaded.Add(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &GameManager::OnLevelLoadCompleted);
  engine::SceneManager::sceneLoaded.Remove(this, &GameManager::OnSceneLoaded);
}

// The sound setting is applied here too: a player who switched sounds off must not hear them
// again after a restart while the settings still say off.
void GameManager::Start() {
  ChangeGameState(GameState::Loading, 0.0f);
  CheckSettings_Haptics();
  CheckSettings_Music();
  CheckSettings_Sound();
}

void GameManager::ChangeGameState(GameState state, float delay) {
  StartCoroutine(WaitAndChange(state, delay));
}

engine::Routine GameManager::WaitAndChange(GameState state, float delay) {
  co_await engine::Seconds(delay);
  if (State == state) co_return;
  State = state;
  m_State = state;
  s_OnStateChanged_event.Invoke(state);
}

void GameManager::CheckSettings_Haptics() {
  engine::Haptics::SetEnabled(SimpleSaveSystem::Instance()->IsHapticOn());
}

void GameManager::CheckSettings_Music() {
  if (VoskGameManager* vosk = VoskGameManager::instance.Get()) {
    vosk->SetMusicMuted(!SimpleSaveSystem::Instance()->IsMusicOn());
  }
}

void GameManager::CheckSettings_Sound() {
  engine::SoundManager::SetMasterMuted(!SimpleSaveSystem::Instance()->IsSoundsOn());
}

// The music player comes with each day scene, long after Start; it is muted in the frame it
// wakes, before a sample of it is heard.
void GameManager::OnSceneLoaded(engine::Scene&) { CheckSettings_Music(); }

void GameManager::OnLevelLoadCompleted() {
  ChangeGameState(GameState::NewDayLoaded, 0.1f);
}

}  // namespace game
