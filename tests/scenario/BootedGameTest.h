#pragma once
// A fresh save with the whole game booted as the player starts it, and what a player can see of
// it: which named objects show and what state the box in play is in.
#include "content/GameScenes.h"
#include "content/ui/CelebrationScreen.h"
#include "content/ui/CongratsPanel.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/ui/UIClick.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/progression/CoinManager.h"
#include "tests/support/GameTest.h"

namespace testing_support {

class BootedGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PrepareSave();
    content::BootGame();
  }
  // Writes what the save holds when the game starts; a fresh install by default.
  virtual void PrepareSave() {}

  // Opens the box under the start screen, empties its tray, continues past the congratulations
  // and takes the plain payout on the celebration; returns once the payout has been banked.
  void PlayBox() {
    FinishBoxUpToCelebration();
    TakePlainPayout();
  }
  // Up to the celebration's opening; the unlock windows of the box play while it is up.
  void FinishBoxUpToCelebration() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
    world().StepSeconds(1.0);  // the start screen finishes coming in
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
    game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
    ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 300));
    world().StepSeconds(1.5);  // the panel settles before it takes a tap
    ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
    ASSERT_TRUE(world().StepUntil([&] { return Shown("CelebrationScreen"); }, 300));
  }
  // Skips the celebration's video offer; returns once the payout has been banked.
  void TakePlainPayout() {
    ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCelebrationSkipButtonName); }, 600));
    ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationSkipButtonName, world()));
    ASSERT_TRUE(world().StepUntil(
        [] { return game::CoinManager::Instance()->State() == game::CoinManagerState::Done; }, 300));
  }
  bool Shown(const char* name) {
    engine::GameObject* object = world().FindGameObject(name);
    return object && object->ActiveInHierarchy();
  }
  game::LunchBox* CurrentBox() {
    auto* manager = engine::FindObjectOfType<game::LevelManager>();
    game::MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
    return level ? level->LunchBox.Get() : nullptr;
  }
  bool BoxIs(game::LunchBoxState state) {
    game::LunchBox* box = CurrentBox();
    return box && box->GetGameObject()->ActiveInHierarchy() && box->State() == state;
  }
};

}  // namespace testing_support
