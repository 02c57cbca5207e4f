#include "content/GameScenes.h"

#include "content/ui/DailyRewardPopup.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/PersistantObject.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinManager.h"

#include <fmt/format.h>

namespace content {
namespace {

void BuildLoadingScene(engine::Scene&) {
  engine::World::Current().CreateGameObject("Loading")->AddComponent<game::LoadingScene>();
}

void BuildMainScene(engine::Scene&) {
  engine::World& world = engine::World::Current();
  world.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
  world.CreateGameObject("SimpleSaveSystem")->AddComponent<game::SimpleSaveSystem>();
  world.CreateGameObject("LevelLoadSystem")->AddComponent<game::LevelLoadSystem>();
  world.CreateGameObject("CoinManager")->AddComponent<game::CoinManager>();
  world.CreateGameObject("PersistantObject")->AddComponent<game::PersistantObject>();
  BuildDailyRewardSystem();
}

void BuildDayScene(engine::Scene&) {}

}  // namespace

std::vector<engine::SceneBuildEntry> GameBuildList() {
  std::vector<engine::SceneBuildEntry> list;
  list.push_back({"Loading", BuildLoadingScene});
  for (int day = 1; day <= kDayCount; ++day) list.push_back({fmt::format("Day{}", day), BuildDayScene});
  list.push_back({game::LevelLoadSystem::kMainSceneName, BuildMainScene});
  return list;
}

void BootGame() {
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  scenes.SetBuildList(GameBuildList());
  scenes.LoadScene(kLoadingSceneIndex);
}

}  // namespace content
