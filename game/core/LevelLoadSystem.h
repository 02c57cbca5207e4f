#pragma once
// Loads the day scene saved under "SceneIndex", tracks the scene operations it started, and
// announces when all of them are done. Reloads or advances the day on request.
#include "engine/scene/AsyncOperation.h"
#include "game/core/GameState.h"
#include "game/core/GenericSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelLoadSystem : public GenericSingleton<LevelLoadSystem> {
 public:
  static inline engine::Event<> s_LoadLevelCompleted_Event;

  static constexpr float startLoadTime = 0.0f;
  static constexpr float winLoadTime = 0.5f;
  // The scene the loading scene hands over to; it carries the persistent systems.
  static constexpr const char* kMainSceneName = "MainScene_Main";
  static constexpr int kFirstDayScene = 1;
  static constexpr int kLastDayScene = 11;

  void LoadLevel(int sceneIndex);
  void LoadLevel_Additive(const std::string& sceneName);
  void UnLoadLevel(int sceneIndex);
  void UnLoadLevel_Additive(const std::string& sceneName);
  void OnLoadLevelCompleted(engine::AsyncOperation& operation);
  void OnUnLoadLevelCompleted(engine::AsyncOperation& operation);
  void OnNextClick();
  void OnContinueClick();
  void CheckGameState(GameState state);
  void ReloadScene();

  std::size_t PendingOperations() const { return m_loadOperations.size(); }
  // The saved day scene, or day 1 (saved in its place) when the save holds an index that is not
  // a day scene.
  static int SavedDaySceneIndex();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine LoadNewSceneOnStart();
  engine::Routine LoadNewSceneOnWin();
  engine::Routine LoadNewSceneOnFail();
  engine::Routine DelayLevelLoadCompletedEvent();
  void Track(std::shared_ptr<engine::AsyncOperation> operation, bool isLoad);

  std::vector<std::shared_ptr<engine::AsyncOperation>> m_loadOperations;
};

// The first scene of the process: it opens "MainScene_Main" and does nothing else.
class LoadingScene : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace game
