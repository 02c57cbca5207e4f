#pragma once
// A fresh save with the whole game booted as the player starts it, and what a player can see of
// it: which named objects show and what state the box in play is in.
#include "content/GameScenes.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/lunchbox/LunchBox.h"
#include "tests/support/GameTest.h"

namespace testing_support {

class BootedGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::BootGame();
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
