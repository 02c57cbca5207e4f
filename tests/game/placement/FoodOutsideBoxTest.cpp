// Real drops into a shipped box model: a food that physics brings to rest outside the box goes
// back to its tray set, and the box only finishes once every food lies inside it.
#include "content/boxes/BoxFeedback.h"
#include "engine/audio/AudioClip.h"
#include "engine/facilities/Feedback.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/OutsideFoodReturner.h"
#include "tests/game/placement/PlacementEventLog.h"
#include "tests/game/placement/PlacementScene.h"

#include <algorithm>
#include <cmath>

using namespace game;

namespace {

class FoodOutsideBox : public testing_support::PlacementScene {
 protected:
  void BuildBox(int sandwiches) {
    model = *content::BoxModels::Default().Find(LunchBoxType::LunchBox1);
    BuildModel(model, {{FoodItemType::SandwichDeli, sandwiches}});
    log = testing_support::PlacementEventLog::Spawn();
    world().WakePending();
    returner = lunchBox->GetComponent<OutsideFoodReturner>();
    SelectSet(0);
  }
  // A drop the way the free preview asks for one: the placer lifts it over the floor point and
  // lets it fall half a second later.
  void DropAt(engine::Vector3 floorPoint) {
    rig.placer->SpawnAndPlace(floorPoint, engine::Quaternion(1, 0, 0, 0));
    world().Step();
  }
  FoodItemSet* Set() const { return tray.sets.front(); }
  int CopiesShown() const { return Set()->NumberOfFoodItems() - Set()->ItemIndex(); }

  content::BoxModel model;
  OutsideFoodReturner* returner = nullptr;
  testing_support::PlacementEventLog* log = nullptr;
};

struct Drop {
  const char* name;
  engine::Vector2 at;  // floor point, in units of half the inner floor (1 = at the wall's inner face)
  bool staysInBox;
};

class FoodOutsideBoxDrops : public FoodOutsideBox, public ::testing::WithParamInterface<Drop> {};

TEST_P(FoodOutsideBoxDrops, AFoodAtRestOutsideTheBoxGoesBackToItsSetAndOneInsideStays) {
  const Drop& drop = GetParam();
  BuildBox(1);
  const engine::Vector2 half = model.inner * 0.5f;
  DropAt(Floor({drop.at.x * half.x, drop.at.y * half.y}));
  ASSERT_EQ(FoodsInBox().size(), 1u);
  EXPECT_TRUE(Set()->IsEmpty());
  engine::LogCapture capture;
  const bool returned = world().StepUntil([this] { return log->Count("BoxRemoved") > 0; }, 60 * 3);
  EXPECT_EQ(returned, !drop.staysInBox);
  if (drop.staysInBox) {
    EXPECT_FALSE(returner->Settling());
    ASSERT_EQ(FoodsInBox().size(), 1u);
    EXPECT_TRUE(returner->IsInside(*FoodsInBox().front()));
    EXPECT_TRUE(Set()->IsEmpty());
    EXPECT_EQ(log->Count("SetsEmpty"), 1);
    return;
  }
  EXPECT_TRUE(FoodsInBox().empty());
  EXPECT_EQ(CopiesShown(), 1) << "the food is back on the tray";
  EXPECT_TRUE(Set()->IsSelected()) << "and can be placed again at once";
  EXPECT_TRUE(capture.Contains("went back to the tray"));
  // The player is told, over the tray where the food shows again, for a moment.
  const engine::GameObject* note = world().FindGameObject("FoodReturnedNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetComponentInChildren<engine::Text>()->GetText(), content::kFoodReturnedText);
  const auto* shown = note->GetComponent<engine::CanvasGroup>();
  world().StepSeconds(0.2);
  EXPECT_FLOAT_EQ(shown->GetAlpha(), 1.0f);
  Settle(2.5);
  EXPECT_FLOAT_EQ(shown->GetAlpha(), 0.0f);
  EXPECT_EQ(log->Count("BoxRemoved"), 1);
  EXPECT_EQ(log->Count("SetsEmpty"), 0);
  EXPECT_EQ(lunchBox->State(), LunchBoxState::Opened);
}

INSTANTIATE_TEST_SUITE_P(
    OutsideFoodReturner, FoodOutsideBoxDrops,
    ::testing::Values(Drop{"InTheMiddle", {0.0f, 0.0f}, true}, Drop{"IntoACorner", {-0.5f, 0.35f}, true},
                      // Too close to the corner to fit: it rests across the tops of both walls.
                      Drop{"AcrossACorner", {-0.7f, 0.6f}, false}, Drop{"OnTheFrontWall", {0.0f, -1.05f}, false},
                      Drop{"OnTheSideWall", {1.05f, 0.2f}, false}, Drop{"HalfOverTheBackWall", {0.3f, 1.2f}, false},
                      Drop{"BesideTheBox", {1.8f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoodOutsideBox, TheBoxWaitsForEveryDropToRestAndFinishesOnlyWithAllFoodInside) {
  BuildBox(2);
  const engine::Vector2 half = model.inner * 0.5f;
  DropAt(Floor({-0.5f * half.x, 0.0f}));
  world().StepSeconds(0.1);
  // The last food of the tray is still falling when the tray's pause is over, and lands on the
  // wall: the tray reads as used up for a while.
  DropAt(Floor({0.0f, -1.05f * half.y}) + engine::Vector3(0.0f, 3.0f, 0.0f));
  ASSERT_TRUE(Set()->IsEmpty());
  Settle(4.0);
  EXPECT_EQ(log->Count("SetsEmpty"), 0) << "the box must not close over a food lying on its wall";
  EXPECT_EQ(lunchBox->State(), LunchBoxState::Opened);
  ASSERT_EQ(FoodsInBox().size(), 1u);
  EXPECT_EQ(CopiesShown(), 1);

  DropAt(Floor({0.5f * half.x, 0.0f}));
  ASSERT_TRUE(world().StepUntil([this] { return lunchBox->State() == LunchBoxState::FinishClosed; }, 60 * 6));
  EXPECT_EQ(log->Count("SetsEmpty"), 1);
  ASSERT_EQ(FoodsInBox().size(), 2u);
  for (const FoodItem* food : FoodsInBox()) EXPECT_TRUE(returner->IsInside(*food)) << food->GetName();
}

TEST_F(FoodOutsideBox, AFoodLandingOnOneStillHangingAboveTheBoxIsNotJudgedUntilThatOneFalls) {
  BuildBox(2);
  // The first drop is let go higher up and comes down on the second while that one still hangs
  // where it was dropped; it rests there, above the walls, until the second is let go too.
  const engine::Vector3 middle = Floor({0.0f, 0.0f});
  DropAt(middle + engine::Vector3(0, 0.32f, 0));
  world().StepSeconds(0.45);
  DropAt(middle);
  Settle(4.0);
  EXPECT_EQ(log->Count("BoxRemoved"), 0);
  ASSERT_EQ(FoodsInBox().size(), 2u);
  for (const FoodItem* food : FoodsInBox()) EXPECT_TRUE(returner->IsInside(*food)) << food->GetName();
}

// The nudge plays each time a box warns of overflow or takes a food back, so it must stay soft.
TEST_F(FoodOutsideBox, TheNudgeIsShortAudibleUnclippedAndEndsWithoutAClick) {
  BuildBox(1);
  const auto clip = engine::Resources::Load<engine::AudioClip>(content::kNudgeClip);
  ASSERT_NE(clip, nullptr);
  float peak = 0.0f;
  for (float sample : clip->Samples()) peak = std::max(peak, std::fabs(sample));
  EXPECT_GT(peak, 0.05f);
  EXPECT_LE(peak, 0.9f + 1e-6f);
  EXPECT_LT(clip->GetLength(), 0.5f);
  EXPECT_LT(std::fabs(clip->Samples().back()), 0.01f);
}

}  // namespace
