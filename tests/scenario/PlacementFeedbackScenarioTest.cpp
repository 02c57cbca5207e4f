// What a player sees and feels of the food placement in the booted game: a quick tap on a tray
// food picks it and the picked set stands out, dropped foods pop in, and a used-up set brings
// the tray's scroll hint until the player scrolls.
#include "content/foods/TrayScrollHint.h"
#include "content/foods/TraySetAnimation.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/anim/Animator.h"
#include "engine/facilities/Feedback.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIClick.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/scenario/BootedGameTest.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using game::FoodItemSet;
using game::LunchBoxState;

class PlacementFeedbackScenario : public testing_support::BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    input = std::make_unique<engine::InputSimulator>(world());
  }

  // Plays the start screen's button and waits for the first box to stand open.
  void OpenFirstBox() {
    for (int frame = 0; frame < 1200 && !(Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed));
         ++frame) {
      auto* rewards = game::DailyRewardSystem::InstanceIfAny();
      if (rewards && rewards->PopUpOpened && Shown("DailyRewardBackButton")) {
        engine::UIClick::Tap("DailyRewardBackButton", world());
      } else {
        world().Step();
      }
    }
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    ASSERT_TRUE(world().StepUntil(
        [&] {
          const game::LevelFoodSetting* foods = CurrentLevelFoodSetting();
          return BoxIs(LunchBoxState::Opened) && foods && !foods->FoodItemSets().empty();
        },
        300));
    setting = CurrentLevelFoodSetting();
    sets = setting->FoodItemSets();
    ASSERT_GE(sets.size(), 2u) << "the first box offers two foods";
  }
  game::LevelFoodSetting* CurrentLevelFoodSetting() {
    auto* manager = engine::FindObjectOfType<game::LevelManager>();
    game::MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
    engine::GameObject* foods = level ? level->ItemSetting.Get() : nullptr;
    return foods ? foods->GetComponentInChildren<game::LevelFoodSetting>() : nullptr;
  }

  engine::Vector2 TrayPoint(const FoodItemSet& set) const {
    const engine::Vector3 s = setting->scrollBarCam->WorldToScreenPoint(set.GetTransform()->GetPosition());
    return {s.x, s.y};
  }
  // Down and up between two frames, as a quick finger does.
  void QuickTap(engine::Vector2 point) {
    input->Press(point);
    input->Release();
    world().Step();
  }
  void Pick(const FoodItemSet& set) {
    QuickTap(TrayPoint(set));
    world().StepSeconds(0.4);  // the spots of its footprint show, then notice what lies on them
  }

  engine::Transform* Pile(const FoodItemSet& set) const {
    return set.GetTransform()->Find(content::kTrayPileName);
  }
  bool RimLit(const FoodItemSet& set) const {
    const engine::Transform* rim = set.GetTransform()->Find(content::kTrayRimName);
    return rim && rim->GetGameObject()->ActiveInHierarchy();
  }

  // Where a finger meets each free spot of the picked food: the middle of its first anchor cell.
  std::vector<engine::Vector2> FreeSpots() {
    std::vector<engine::Vector2> points;
    const engine::Camera* eye = engine::Camera::Main();
    for (const game::Placement* spot : CurrentBox()->GetComponentsInChildren<game::Placement>(false)) {
      if (spot->State() == game::PlacementState::Used || spot->State() == game::PlacementState::Blocked) continue;
      const auto* point = spot->GetComponentInChildren<game::PlacementPoint>(false);
      const engine::Collider* volume = point ? point->GetComponent<engine::Collider>() : nullptr;
      if (volume == nullptr) continue;
      const engine::Vector3 s = eye->WorldToScreenPoint(point->GetTransform()->TransformPoint(volume->GetCenter()));
      points.push_back({s.x, s.y});
    }
    return points;
  }
  // One finger over the free spots until the set is used up; reports the largest size any
  // dropped food's look reached while it appeared.
  float FillFrom(const FoodItemSet& set) {
    float largest = 0.0f;
    const std::vector<engine::Vector2> path = FreeSpots();
    if (path.empty()) return largest;
    input->Press(path.front());
    for (std::size_t i = 0; i <= path.size() && !set.IsEmpty(); ++i) {
      input->MoveTo(path[std::min(i, path.size() - 1)]);
      for (int frame = 0; frame < 4; ++frame) {
        world().Step();
        for (const auto& food : CurrentBox()->FoodItems()) {
          if (const engine::Transform* look = food ? food->GetTransform()->Find("Look") : nullptr) {
            largest = std::max(largest, look->GetLocalScale().x);
          }
        }
      }
    }
    input->Release();
    world().Step();
    return largest;
  }

  std::unique_ptr<engine::InputSimulator> input;
  game::LevelFoodSetting* setting = nullptr;
  std::vector<FoodItemSet*> sets;
};

TEST_F(PlacementFeedbackScenario, AQuickTapPicksATrayFoodWhosePileLiftsWithItsRimLitUntilAnotherIsPicked) {
  OpenFirstBox();
  FoodItemSet& first = *sets[0];
  FoodItemSet& second = *sets[1];
  const float rest = Pile(first)->GetLocalPosition().y;

  Pick(first);
  ASSERT_TRUE(first.IsSelected()) << "a tap pressed and released within one frame picks the food";
  EXPECT_TRUE(first.GetComponent<engine::Animator>()->GetBool("Selected"));
  EXPECT_GT(Pile(first)->GetLocalPosition().y, rest + 0.5f * content::kTrayPileLift.y);
  EXPECT_GT(Pile(first)->GetLocalScale().x, 1.1f);
  EXPECT_TRUE(RimLit(first));
  EXPECT_FALSE(RimLit(second));

  Pick(second);
  ASSERT_TRUE(second.IsSelected());
  EXPECT_FALSE(first.IsSelected());
  EXPECT_FLOAT_EQ(Pile(first)->GetLocalPosition().y, rest);
  EXPECT_FLOAT_EQ(Pile(first)->GetLocalScale().x, 1.0f);
  EXPECT_FALSE(RimLit(first));
  EXPECT_TRUE(RimLit(second));
}

TEST_F(PlacementFeedbackScenario, DroppedFoodsPopInAndAUsedUpSetBringsTheScrollHintUntilThePlayerScrolls) {
  OpenFirstBox();
  engine::GameObject* hint = setting->tutorial_ScrollGobj.Get();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->GetName(), content::kTrayScrollHintName);
  EXPECT_FALSE(hint->ActiveInHierarchy());

  FoodItemSet& first = *sets[0];
  Pick(first);
  const float largest = FillFrom(first);
  ASSERT_TRUE(first.IsEmpty());
  EXPECT_GT(largest, 1.15f) << "each food swells as it appears";
  world().StepSeconds(0.5);
  for (const auto& food : CurrentBox()->FoodItems()) {
    ASSERT_TRUE(food);
    EXPECT_EQ(food->foodEnabled_FB->PlayCount(), 1);
    EXPECT_FLOAT_EQ(food->GetTransform()->Find("Look")->GetLocalScale().x, 1.0f / food->GetTransform()->GetLocalScale().x)
        << "and settles back to its size";
  }
  // Shown a moment after the set is used up, since other foods are left on the tray.
  EXPECT_TRUE(world().StepUntil([&] { return hint->ActiveInHierarchy(); }, 60));

  // A drag along the tray scrolls it, and the hint has done its work.
  const engine::Vector2 along = TrayPoint(*sets[1]);
  input->Drag({along + engine::Vector2(120.0f, 0.0f), along - engine::Vector2(120.0f, 0.0f)}, 20);
  EXPECT_FALSE(hint->ActiveInHierarchy());
  EXPECT_FALSE(sets[1]->IsSelected()) << "a scroll picks nothing";
}

}  // namespace
