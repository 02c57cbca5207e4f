/*
 * Turns the saved day index into a scene load, after a short wait that depends on why the load was
 * asked for. Starting, finishing a day, reloading and the two button handlers all end in LoadLevel
 * with the index read from the save, so whoever wants another day must change the save first. Each
 * scene operation goes through Track, which keeps it in a list until its callback removes it. When
 * a finished load empties that list, the completion event follows a moment later.
 */
#include "game/core/LevelLoadSystem.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"

#include <algorithm>

namespace game {

// The events are static and can outlive this object, so each handler added here is removed again
// in OnDisable.
void LevelLoadSystem::OnEnable() {
  GameManager::s_OnStateChanged_event.Add(this, &LevelLoadSystem::CheckGameState);
  GameManager::s_OnReloadScene_event.Add(this, &LevelLoadSystem::ReloadScene);
}

void LevelLoadSystem::OnDisable() {
  GameManager::s_OnStateChanged_event.Remove(this, &LevelLoadSystem::CheckGameState);
  GameManager::s_OnReloadScene_event.Remove(this, &LevelLoadSystem::ReloadScene);
}

void LevelLoadSystem::Start() {
  m_loadOperations.clear();
  StartCoroutine(LoadNewSceneOnStart());
}

int LevelLoadSystem::SavedDaySceneIndex() {
  // A save without the key reads as 1, which is in range, so a first run loads day scene 1 with no
  // warning and no write. A stored 11 is accepted, while 0 or 12 goes to the repair below.
  const int saved = engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_SceneIndex_Key, 1);
  if (saved >= kFirstDayScene && saved <= kLastDayScene) return saved;
  // A damaged save must not leave the player on the loading screen for ever. The repair is saved,
  // so the next day moves on from day scene 1 instead of finding the damage again.
  engine::Log::Warning("saved SceneIndex {} is not a day scene (1 to 11); loading day scene 1", saved);
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_SceneIndex_Key, kFirstDayScene);
  return kFirstDayScene;
}

engine::Routine LevelLoadSystem::LoadNewSceneOnStart() {
  GameManager::Instance()->ChangeGameState(GameState::Loading, 0.0f);
  co_await engine::Seconds(startLoadTime);
  LoadLevel(SavedDaySceneIndex());
}

engine::Routine LevelLoadSystem::LoadNewSceneOnWin() {
  co_await engine::Seconds(winLoadTime);
  // The index is read after the wait, so a save written during the wait still decides which scene
  // loads.
  LoadLevel(SavedDaySceneIndex());
}

engine::Routine LevelLoadSystem::LoadNewSceneOnFail() {
  GameManager::Instance()->ChangeGameState(GameState::Loading, 0.0f);
  co_await engine::Seconds(3.0f);
  LoadLevel(SavedDaySceneIndex());
}

engine::Routine LevelLoadSystem::DelayLevelLoadCompletedEvent() {
  co_await engine::Seconds(0.1f);
  s_LoadLevelCompleted_Event.Invoke();
}

void LevelLoadSystem::Track(std::shared_ptr<engine::AsyncOperation> operation, bool isLoad) {
  if (!operation) return;
  m_loadOperations.push_back(operation);
  // The callback may run after this object is gone, so it holds a Ref and does nothing once that
  // reads null.
  engine::Ref<LevelLoadSystem> self(this);
  operation->OnCompleted([self, isLoad](engine::AsyncOperation& done) {
    LevelLoadSystem* loader = self.Get();
    if (!loader) return;
    if (isLoad) {
      loader->OnLoadLevelCompleted(done);
    } else {
      loader->OnUnLoadLevelCompleted(done);
    }
  });
}

void LevelLoadSystem::LoadLevel(int sceneIndex) {
  Track(engine::World::Current().Scenes().LoadSceneAsync(sceneIndex, engine::LoadSceneMode::Single), true);
}

void LevelLoadSystem::LoadLevel_Additive(const std::string& sceneName) {
  Track(engine::World::Current().Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive), true);
}

void LevelLoadSystem::UnLoadLevel(int sceneIndex) {
  Track(engine::World::Current().Scenes().UnloadSceneAsync(sceneIndex), false);
}

void LevelLoadSystem::UnLoadLevel_Additive(const std::string& sceneName) {
  Track(engine::World::Current().Scenes().UnloadSceneAsync(sceneName), false);
}

void LevelLoadSystem::OnLoadLevelCompleted(engine::AsyncOperation& operation) {
  // Operations are matched by address. One that is not in the list is ignored, so it cannot raise
  // the completion event. With two loads pending, the first to finish leaves one entry and only
  // the second starts the announcement.
  auto it = std::find_if(m_loadOperations.begin(), m_loadOperations.end(),
                         [&](const auto& pending) { return pending.get() == &operation; });
  if (it == m_loadOperations.end()) return;
  m_loadOperations.erase(it);
  if (m_loadOperations.empty()) StartCoroutine(DelayLevelLoadCompletedEvent());
}

void LevelLoadSystem::OnUnLoadLevelCompleted(engine::AsyncOperation& operation) {
  std::erase_if(m_loadOperations, [&](const auto& pending) { return pending.get() == &operation; });
}

void LevelLoadSystem::OnNextClick() { StartCoroutine(LoadNewSceneOnWin()); }
void LevelLoadSystem::OnContinueClick() { StartCoroutine(LoadNewSceneOnFail()); }

void LevelLoadSystem::CheckGameState(GameState state) {
  // The change to Loading requested below does not pass this test, so it cannot start a second
  // load if it comes back through the same event.
  if (state != GameState::DayCompleted) return;
  GameManager::Instance()->ChangeGameState(GameState::Loading, 0.01f);
  StartCoroutine(LoadNewSceneOnWin());
}

void LevelLoadSystem::ReloadScene() {
  GameManager::Instance()->ChangeGameState(GameState::Loading, 0.01f);
  StartCoroutine(LoadNewSceneOnWin());
}

void LoadingScene::Start() {
  engine::World::Current().Scenes().LoadSceneAsync(LevelLoadSystem::kMainSceneName, engine::LoadSceneMode::Single);
}

}  // namespace game
