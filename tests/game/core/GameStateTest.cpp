/*
 * Checks how the game manager delays, applies and announces state changes, how it and the
 * persistent object stay single when a scene brings a copy, and how saved settings take effect. A
 * request is made in one call and applied in a later frame, so the tests step the world between
 * asking and checking. A recorder notes the announced states in order, and tests that compare its
 * list clear it after the start-up change to Loading.
 */
#include "content/GameScenes.h"
#include "engine/facilities/Haptics.h"
#include "engine/facilities/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/PersistantObject.h"
#include "game/core/SimpleSaveSystem.h"
#include "tests/support/GameTest.h"

#include <vector>

using namespace game;
using testing_support::GameTest;

namespace {

class StateRecorder : public engine::Behaviour {
 public:
  std::vector<GameState> seen;
  void OnState(GameState state) { seen.push_back(state); }

 protected:
  void OnEnable() override { GameManager::s_OnStateChanged_event.Add(this, &StateRecorder::OnState); }
  // Removing the handler matters because the event is static and would otherwise keep a pointer to
  // a recorder that is gone.
  void OnDisable() override { GameManager::s_OnStateChanged_event.Remove(this, &StateRecorder::OnState); }
};

class GameStates : public GameTest {
 protected:
  StateRecorder* Recorder() {
    auto* object = MakeObject("recorder");
    auto* recorder = object->AddComponent<StateRecorder>();
    world().Wake(object);
    return recorder;
  }
};

TEST_F(GameStates, RequestsApplyAfterTheirDelayAndTheLastToFireWins) {
  GameManager* manager = GameManager::Instance();
  StateRecorder* recorder = Recorder();
  world().Step();  // GameManager's Start requests Loading
  world().Step();
  ASSERT_EQ(manager->State, GameState::Loading);
  recorder->seen.clear();

  // The three requests run side by side and are ordered by delay, not by call. NewDayLoaded fires
  // at 0.01 s and DayCompleted at 0.1 s, so DayCompleted stands at the end although it was asked
  // for before NewDayLoaded.
  manager->ChangeGameState(GameState::Loading, 0.0f);
  manager->ChangeGameState(GameState::DayCompleted, 0.1f);
  manager->ChangeGameState(GameState::NewDayLoaded, 0.01f);
  world().StepSeconds(0.2);
  EXPECT_EQ(recorder->seen, (std::vector{GameState::NewDayLoaded, GameState::DayCompleted}))
      << "the request for the state already held raised nothing";
  EXPECT_EQ(manager->State, GameState::DayCompleted);
  // State and m_State must agree after a change.
  EXPECT_EQ(manager->m_State, GameState::DayCompleted);
}

TEST_F(GameStates, AZeroDelayStillWaitsAFrame) {
  GameManager* manager = GameManager::Instance();
  world().Steps(2);
  manager->ChangeGameState(GameState::GamePlay, 0.0f);
  // The old state still holds right after the call, so code that makes a request cannot count on
  // the new state in the same frame.
  EXPECT_EQ(manager->State, GameState::Loading);
  world().Step();
  EXPECT_EQ(manager->State, GameState::GamePlay);
}

TEST_F(GameStates, HaltStateIsPolledNotAnnounced) {
  GameManager* manager = GameManager::Instance();
  StateRecorder* recorder = Recorder();
  world().Steps(2);
  recorder->seen.clear();
  // Halting has no event: whoever has to stop must ask IsHalted. The steps that follow leave time
  // for an announcement that should not come.
  manager->ChangeHaltState(GameHaltState::HaltTheGame);
  world().Steps(3);
  EXPECT_TRUE(recorder->seen.empty());
  EXPECT_TRUE(manager->IsHalted());
}

TEST_F(GameStates, TheAccessorCreatesANamedPersistentInstanceOnce) {
  GameManager* first = GameManager::Instance();
  EXPECT_EQ(first->GetGameObject()->GetName(), "GameManager");
  EXPECT_EQ(first->GetGameObject()->GetScene(), world().Scenes().PersistentScene());
  EXPECT_EQ(GameManager::Instance(), first);
}

TEST_F(GameStates, ACopyArrivingWithASceneRemovesItselfAndTheFirstKeepsItsState) {
  // The scene's builder adds a second copy of each singleton, as a scene with its own manager
  // objects would.
  world().Scenes().SetBuildList({{"Day", [](engine::Scene&) {
                                    auto& w = engine::World::Current();
                                    w.CreateGameObject("copy")->AddComponent<GameManager>();
                                    w.CreateGameObject("copy-p")->AddComponent<PersistantObject>();
                                  }}});
  GameManager* first = GameManager::Instance();
  PersistantObject* persistent = PersistantObject::Instance();
  // The flag marks the first instance. If the copy took over, CanCustomizeLB would no longer be
  // set.
  first->OnCanLBCustomized(true);
  world().Scenes().LoadSceneAsync(0);
  world().Step();
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(PersistantObject::Instance(), persistent);
  EXPECT_TRUE(first->CanCustomizeLB);
  // The whole object has to go, not just the duplicate component, so the search is by the object's
  // name.
  EXPECT_EQ(world().FindGameObject("copy"), nullptr);
  EXPECT_EQ(world().FindGameObject("copy-p"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(GameStates, SavedSettingsAreAppliedAtStart) {
  // Both switches are saved as off before the accessor creates the manager, because its start is
  // what reads them.
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_HapticSetting_Key, 0);
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_SoundSetting_Key, 0);
  GameManager::Instance();
  world().Step();
  EXPECT_FALSE(engine::Haptics::IsEnabled());
  EXPECT_TRUE(engine::SoundManager::IsMasterMuted());
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_SoundSetting_Key, 1);
  // Saving a new value does not reach the sound manager by itself; this call reads the setting
  // again and applies it.
  GameManager::Instance()->CheckSettings_Sound();
  EXPECT_FALSE(engine::SoundManager::IsMasterMuted());
}

}  // namespace
