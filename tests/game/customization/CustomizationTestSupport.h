#pragma once
// The customisation area as the day scenes build it, in a fresh World with the desktop channel,
// and what a player can see of it.
#include "content/customization/CustomizationArea.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/ui/StartScreenUI.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace customization_tests {

// Records every stage the flow announces.
class StageLog : public engine::Behaviour {
 public:
  std::vector<game::LBCustomizationState> stages;
  void OnStage(game::LBCustomizationState state) { stages.push_back(state); }

 protected:
  void OnEnable() override {
    game::LunchBoxCustomization::s_OnLBCustomizationState_event.Add(this, &StageLog::OnStage);
  }
  void OnDisable() override {
    game::LunchBoxCustomization::s_OnLBCustomizationState_event.Remove(this, &StageLog::OnStage);
  }
};

class CustomizationTest : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
  }
  // Unlocks the models (LunchBox1 is the player's from the start), gives the coins and builds the
  // area.
  void Build(std::initializer_list<game::LunchBoxType> unlocked, int coins) {
    for (game::LunchBoxType type : unlocked) engine::PlayerPrefs::SetInt(game::ToString(type) + "_UnlockedStatus", 1);
    game::GameManager::Instance();
    game::SimpleSaveSystem::Instance()->SetCoins(coins);
    stages_ = MakeObject("stages")->AddComponent<StageLog>();
    flow_ = content::BuildCustomizationArea();
    world().Step();
  }
  // The start screen's customise button, and the second the chooser takes to come up.
  void PressCustomize() {
    game::StartScreenUI::s_LBCustomizeButtonClicked_event.Invoke();
    world().StepSeconds(1.1);
  }
  bool Shown(const std::string& name) {
    engine::GameObject* object = world().FindGameObject(name);
    return object && object->ActiveInHierarchy();
  }
  engine::Button* ButtonNamed(const std::string& name) {
    engine::GameObject* object = world().FindGameObject(name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  }
  bool Tap(const std::string& name) { return engine::UIClick::Tap(name, world()); }
  engine::GameObject* Box(game::LunchBoxType type) {
    return world().FindGameObject(content::CustomizationBoxName(type));
  }
  std::vector<game::LunchBoxType> ShownBoxes() {
    std::vector<game::LunchBoxType> shown;
    for (const auto& box : flow_->allLunchBoxes) {
      if (box->ActiveSelf()) shown.push_back(box->GetComponent<game::LunchBoxData>()->Type);
    }
    return shown;
  }
  int Coins() { return game::SimpleSaveSystem::Instance()->GetCoins(); }
  static const game::AnalyticsEvent* Last(const std::string& name) {
    return game::LumoAnalyticsService::LastEvent(name);
  }

  game::LunchBoxCustomization* flow_ = nullptr;
  StageLog* stages_ = nullptr;
};

}  // namespace customization_tests
