/*
 * Boots the game in a simulated world and checks which scene ends up active, which game states are
 * announced and how often the load-completed event fires. Where the saved position matters, a test
 * writes it to PlayerPrefs before Boot, because the boot reads it to pick the day. After Boot a
 * test asks for loads or raises an event, then steps the world so that queued operations can
 * finish. A watcher object records the events, and its lists are cleared just before the part
 * being measured.
 */
#include "content/GameScenes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/SimpleSaveSystem.h"
#include "tests/support/GameTest.h"

#include <vector>

using namespace game;
using engine::PlayerPrefs;
using testing_support::GameTest;

namespace {

// Handlers are added on enable and the same ones removed on disable, so the static events hold no
// handler of a watcher that is switched off or gone.
class Watcher : public engine::Behaviour {
 public:
  std::vector<GameState> states;
  std::vector<double> completions;
  void OnState(GameState state) { states.push_back(state); }
  void OnLoaded() { completions.push_back(engine::World::Current().Now()); }

 protected:
  void OnEnable() override {
    GameManager::s_OnStateChanged_event.Add(this, &Watcher::OnState);
    LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &Watcher::OnLoaded);
  }
  void OnDisable() override {
    GameManager::s_OnStateChanged_event.Remove(this, &Watcher::OnState);
    LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &Watcher::OnLoaded);
  }
};

class LevelLoading : public GameTest {
 protected:
  // Boots the real sequence: the loading scene, "MainScene_Main", then the saved day.
  void Boot() {
    content::BootGame();
    // Created before the first step, so the watcher also records the first Loading announcement.
    watcher_ = MakeObject("watcher")->AddComponent<Watcher>();
    // Booting passes through several scenes; without this the watcher would go away with the scene
    // it was made in.
    engine::DontDestroyOnLoad(watcher_->GetGameObject());
    // The manager may not exist during the first steps, so the condition tests the pointer before
    // reading State. The limit turns a boot that gets stuck into a failure.
    ASSERT_TRUE(world().StepUntil([] {
      auto* gm = GameManager::InstanceIfAny();
      return gm && gm->State == GameState::NewDayLoaded;
    }, 120));
  }
  std::string ActiveScene() { return world().Scenes().GetActiveScene()->GetName(); }
  Watcher* watcher_ = nullptr;
};

TEST_F(LevelLoading, FreshInstallLoadsDayOneAndReachesNewDayLoaded) {
  Boot();
  EXPECT_EQ(ActiveScene(), "Day1");
  EXPECT_EQ(watcher_->states, (std::vector{GameState::Loading, GameState::NewDayLoaded}))
      << "Loading is requested twice but announced once";
  ASSERT_EQ(watcher_->completions.size(), 1u);
}

TEST_F(LevelLoading, TheCompletionEventFollowsTheLastOfSeveralLoads) {
  Boot();
  auto* loader = LevelLoadSystem::Instance();
  watcher_->completions.clear();
  // No step separates the two requests, so both are outstanding together and must share one
  // completion event.
  loader->LoadLevel(3);
  loader->LoadLevel(4);
  world().StepSeconds(0.5);
  ASSERT_EQ(watcher_->completions.size(), 1u);
  EXPECT_EQ(ActiveScene(), "Day4");
}

TEST_F(LevelLoading, APendingUnloadHoldsBackTheCompletionEvent) {
  Boot();
  auto* loader = LevelLoadSystem::Instance();
  loader->LoadLevel_Additive("Day5");
  world().StepSeconds(0.5);
  watcher_->completions.clear();
  // Both complete on the next frame, in the order they were asked for: the unload is still
  // pending when the load finishes.
  loader->LoadLevel_Additive("Day6");
  loader->UnLoadLevel_Additive("Day5");
  world().StepSeconds(0.5);
  EXPECT_EQ(watcher_->completions.size(), 0u);
  EXPECT_EQ(loader->PendingOperations(), 0u);
}

TEST_F(LevelLoading, ReloadAndDayCompletionReopenTheSavedDay) {
  PlayerPrefs::SetInt(SimpleSaveSystem::s_SceneIndex_Key, 11);
  Boot();
  EXPECT_EQ(ActiveScene(), "Day11");
  watcher_->states.clear();
  GameManager::s_OnReloadScene_event.Invoke();
  world().StepSeconds(1.0);
  EXPECT_EQ(ActiveScene(), "Day11");
  EXPECT_EQ(watcher_->states, (std::vector{GameState::Loading, GameState::NewDayLoaded}));

  // The day flow commits the next day with the day's last payout, then announces the completion.
  SimpleSaveSystem::Instance()->SaveOnDayCompleted();
  // The save has to come first, since the load that follows reads the saved index: scene 11 wraps
  // to 1 while the day number goes from 1 to 2.
  GameManager::Instance()->ChangeGameState(GameState::DayCompleted, 0.0f);
  world().StepSeconds(1.0);
  EXPECT_EQ(ActiveScene(), "Day1") << "the day after the eleventh scene is scene 1 again";
  EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveSystem::s_DayNum_Key), 2);
}

TEST_F(LevelLoading, ADamagedSceneIndexFallsBackToDayOne) {
  // Scene indexes run from 1 to 11, so 0 and 12 are the nearest values outside the range on either
  // side.
  for (int damaged : {0, 12, -3, 99}) {
    PlayerPrefs::SetInt(SimpleSaveSystem::s_SceneIndex_Key, damaged);
    engine::LogCapture log;
    EXPECT_EQ(LevelLoadSystem::SavedDaySceneIndex(), 1);
    EXPECT_TRUE(log.Contains("SceneIndex")) << damaged;
  }
  PlayerPrefs::SetString(SimpleSaveSystem::s_SceneIndex_Key, "7");
  Boot();
  EXPECT_EQ(ActiveScene(), "Day1") << "a mistyped value reads as the default";
}

TEST_F(LevelLoading, AnInvalidIndexStartsNoOperation) {
  Boot();
  auto* loader = LevelLoadSystem::Instance();
  watcher_->completions.clear();
  loader->LoadLevel(42);
  // Checked before any step, so a count of zero means nothing was queued, not that a load has
  // already finished.
  EXPECT_EQ(loader->PendingOperations(), 0u);
  world().StepSeconds(0.5);
  EXPECT_TRUE(watcher_->completions.empty());
}

}  // namespace
