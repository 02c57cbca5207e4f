/*
 * Defines how the game's scenes are filled and starts the first one. GameBuildList pairs scene
 * names with builder functions, and BootGame hands that list to the scene manager and loads the
 * loading scene. The builders create their objects in the current World, so it must exist before
 * any of them runs. Lasting systems such as saving, coins and audio are made by the main scene's
 * builder, while a day's builder adds that day's levels and placement rig.
 */
#include "content/GameScenes.h"

#include "content/audio/AudioManagerBuilder.h"
#include "content/customization/CustomizationArea.h"
#include "content/days/DayScene.h"
#include "content/foods/PlacementRig.h"
#include "content/levels/LevelHooks.h"
#include "content/special/SpecialLevelHooks.h"
#include "content/strings/EnglishWords.h"
#include "content/ui/AdSystems.h"
#include "content/ui/ExitDialog.h"
#include "content/ui/DailyRewardPopup.h"
#include "content/ui/HongbaoWindows.h"
#include "content/ui/MainScreens.h"
#include "content/ui/ScreenFadeCover.h"
#include "content/ui/TutorialScreens.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/GameTimeController.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/Localization.h"
#include "game/core/PersistantObject.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/placement/ScoreManager.h"
#include "game/progression/CoinManager.h"
#include "game/progression/GemManager.h"

#include <fmt/format.h>

namespace content {
namespace {

void BuildLoadingScene(engine::Scene&) {
  engine::World::Current().CreateGameObject("Loading")->AddComponent<game::LoadingScene>();
}

void BuildMainScene(engine::Scene&) {
  engine::World& world = engine::World::Current();
  world.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
  world.CreateGameObject("GameTimeController")->AddComponent<game::GameTimeController>();
  world.CreateGameObject("SimpleSaveSystem")->AddComponent<game::SimpleSaveSystem>();
  world.CreateGameObject("LevelLoadSystem")->AddComponent<game::LevelLoadSystem>();
  // Kept in a variable because the main screens built further down are given this coin manager.
  auto* coins = world.CreateGameObject("CoinManager")->AddComponent<game::CoinManager>();
  world.CreateGameObject("GemManager")->AddComponent<game::GemManager>();
  world.CreateGameObject("ScoreManager")->AddComponent<game::ScoreManager>();
  // The audio manager and the exit dialog are both built under this object's transform, so it has
  // to be created before them.
  engine::GameObject* persistent = world.CreateGameObject("PersistantObject");
  persistent->AddComponent<game::PersistantObject>();
  BuildAudioManager(persistent->GetTransform());
  RegisterHongbaoResources();
  BuildAdSystems();
  BuildExitDialog(persistent->GetTransform());
  BuildMainScreens(*coins);
  BuildScreenFader();
  BuildDailyRewardSystem();
}

// A day scene, the one placement rig its levels share and the corner where boxes are decorated.
void BuildGameDay(int day) {
  // The regular level hooks are wrapped by WithSpecialLevels, and the day scene receives the
  // combined set.
  content::BuildDayScene(LoadDayDescription(day), WithSpecialLevels(LevelContentHooks()));
  BuildPlacementRig(engine::World::Current().CreateGameObject("Placement")->GetTransform(), FoodCatalogue::Default());
  BuildRegularLevelHints();
  BuildCustomizationArea();
}

}  // namespace

// The position in this list is the scene's index. Loading comes first to match kLoadingSceneIndex,
// day N then sits at index N, and with 11 days the main scene lands at index 12. A scene inserted
// before the days would shift all of those.
std::vector<engine::SceneBuildEntry> GameBuildList() {
  std::vector<engine::SceneBuildEntry> list;
  list.push_back({"Loading", BuildLoadingScene});
  for (int day = 1; day <= kDayCount; ++day) {
    // The day is captured by value, because the builder can run long after the loop variable is
    // gone.
    list.push_back({fmt::format("Day{}", day), [day](engine::Scene&) { BuildGameDay(day); }});
  }
  list.push_back({game::LevelLoadSystem::kMainSceneName, BuildMainScene});
  return list;
}

// The order matters: the word table is set before Localization starts, and the build list before
// LoadScene, which picks its scene by index from it.
void BootGame() {
  game::Localization::UseTable(LoadEnglishWords());
  game::Localization::Start();
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  scenes.SetBuildList(GameBuildList());
  scenes.LoadScene(kLoadingSceneIndex);
}

}  // namespace content
