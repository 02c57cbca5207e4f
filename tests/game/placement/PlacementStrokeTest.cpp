/*
 * Plays finger strokes on small boxes and checks the answers: tray selection and scrolling, drops
 * on grid spots and on open floor, stacking, blocking, undo, overflow warnings and praise. The
 * fixture tests start with BuildWithLog, touch the tray or the box, and then read the event log,
 * the probe or the spots themselves. Log and probe are added once the box is open, so they hold
 * what the test caused and not the setup. Many waits are chosen to end just before or just after a
 * delay in the game, so changing a delay there means changing the waits here.
 */
#include "engine/facilities/Feedback.h"
#include "engine/facilities/Haptics.h"
#include "engine/facilities/SoundPart.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/OverFlowCollider.h"
#include "game/placement/PerfectionChecker.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlacementProjections.h"
#include "game/placement/PlacementsHandler.h"
#include "game/ui/ThreeDScrollBar.h"
#include "tests/game/placement/PlacementEventLog.h"
#include "tests/game/placement/PlacementScene.h"

using namespace game;
using content::BoxLayout;

namespace {

// Reads the spawn sound's pitch and the food's height the moment each food is announced, before
// the feedback plays.
class SpawnProbe : public engine::Behaviour {
 public:
  FoodPlacer* placer = nullptr;
  std::vector<float> pitches;
  std::vector<engine::Vector3> positions;
  // Fills both lists on each spawn, so index i of pitches and of positions belongs to the same
  // food. The placer must be set before the first spawn.
  void OnSpawned(FoodItem* food) {
    pitches.push_back(placer->foodItemSpawned_FB->GetPart<engine::SoundPart>()->GetMinPitch());
    positions.push_back(food->GetTransform()->GetPosition());
  }

 protected:
  void OnEnable() override { FoodPlacer::s_FoodItemSpawned_event.Add(this, &SpawnProbe::OnSpawned); }
  void OnDisable() override { FoodPlacer::s_FoodItemSpawned_event.Remove(this, &SpawnProbe::OnSpawned); }
};

class PlacementStroke : public testing_support::PlacementScene {
 protected:
  void BuildWithLog(const BoxLayout& layout, const std::vector<content::TraySet>& sets) {
    Build(layout, sets);
    log = testing_support::PlacementEventLog::Spawn();
    probe = MakeObject("SpawnProbe")->AddComponent<SpawnProbe>();
    probe->placer = rig.placer;
    // Wakes the probe only after its placer has been set.
    world().WakePending();
  }
  engine::Vector3 At(const Placement* spot) const { return spot->GetTransform()->GetPosition(); }
  int ActiveSpots() const {
    int active = 0;
    // ActiveSelf adds 1 for a shown spot and 0 for a hidden one. A shown spot is not necessarily a
    // free one.
    for (const Placement* spot : box.placements->AllPlacements()) active += spot->GetGameObject()->ActiveSelf();
    return active;
  }
  std::vector<std::string> SelectionEvents() const {
    std::vector<std::string> out;
    for (const std::string& name : log->Names()) {
      if (name == "SetSelected" || name == "SetUnSelected" || name == "RaySetSelected" || name == "SelectedFood") {
        out.push_back(name);
      }
    }
    return out;
  }
  // A straight stroke over the floor in small steps, one frame each.
  void Line(engine::Vector2 from, engine::Vector2 to, int steps) {
    std::vector<engine::Vector3> points;
    // The cast keeps the division from truncating to 0. There are steps + 1 points, both ends
    // included, and steps must be at least 1.
    for (int i = 0; i <= steps; ++i) points.push_back(Floor(from + (to - from) * (static_cast<float>(i) / steps)));
    Stroke(points, 1);
  }

  testing_support::PlacementEventLog* log = nullptr;
  SpawnProbe* probe = nullptr;
};

const BoxLayout kRow{LunchBoxType::LunchBox1, 3, 1, {}, {PlacementType::one_one}};
// The single two_two spot lies over all four one_one spots, which is what the blocking test needs.
const BoxLayout kSquare{LunchBoxType::LunchBox1, 2, 2, {}, {PlacementType::one_one, PlacementType::two_two}};
const BoxLayout kOpenFloor{LunchBoxType::LunchBox1, 4, 3, {}, {PlacementType::one_one}};
// Splits the four columns into two compartments of 2 by 2, so each holds four one_one spots.
const BoxLayout kTwoCompartments{LunchBoxType::LunchBox2, 4, 2, {{0, 0, 2, 2}, {2, 0, 2, 2}}, {PlacementType::one_one}};

TEST_F(PlacementStroke, SelectingASetUnselectsEveryOtherThenAnnouncesTheFoodTwiceAndReselectingDoesNothing) {
  BuildWithLog(kRow, {{FoodItemType::Apple, 2}, {FoodItemType::Kiwi, 2}});
  SelectSet(0);
  // The set's own unselect, then each set's answer to the selection; the placer announces the food
  // from inside the picking event.
  EXPECT_EQ(SelectionEvents(), (std::vector<std::string>{"SetUnSelected", "SetUnSelected", "SetUnSelected",
                                                         "SetSelected", "SelectedFood", "RaySetSelected",
                                                         "SelectedFood"}));
  const auto times = log->Times("SelectedFood");
  // The food is announced once while the set is being picked and again about a tenth of a second
  // later.
  EXPECT_NEAR(times[1] - times[0], 0.1, 0.02);
  EXPECT_EQ(log->Payloads("SelectedFood")[0], "Apple");
  log->Clear();
  SelectSet(0);
  // The log was cleared after the first selection, so an empty list means that tapping the
  // selected set raised none of the four selection events.
  EXPECT_TRUE(SelectionEvents().empty());
  SelectSet(1);
  EXPECT_FALSE(tray.sets[0]->IsSelected());
  EXPECT_TRUE(tray.sets[1]->IsSelected());
  EXPECT_EQ(rig.placer->Selected_FoodItemSet(), tray.sets[1]);
}

TEST_F(PlacementStroke, MovingOverTheTrayScrollsItWithinItsLimitsInsteadOfSelecting) {
  std::vector<content::TraySet> sets;
  for (FoodItemType kind : {FoodItemType::Apple, FoodItemType::Kiwi, FoodItemType::Donut, FoodItemType::Sushi1,
                            FoodItemType::Sushi2, FoodItemType::Cookies, FoodItemType::Strawberry}) {
    sets.push_back({kind, 1});
  }
  BuildWithLog(kRow, sets);
  // The drags begin on a set, so a move mistaken for a tap would show up as a RaySetSelected.
  const engine::Vector2 start = TrayScreenOf(1);
  engine::Transform* strip = tray.strip->GetTransform();
  const float rest = strip->GetPosition().x;
  // Right past the start: stays at 0.
  input->Drag({start, start + engine::Vector2(300, 0)}, 20);
  world().Step();
  EXPECT_LE(strip->GetPosition().x, 0.0f + 1e-4f);
  EXPECT_EQ(log->Count("RaySetSelected"), 0);
  EXPECT_GE(log->Count("ScrollStarted"), 1);
  EXPECT_LE(log->Count("ScrollStarted"), 2);
  // Far to the left: stops at the strip's own limit.
  for (int i = 0; i < 6; ++i) input->Drag({start, start - engine::Vector2(600, 0)}, 20);
  // Six drags of 600 pixels push well past the end, so the strip has to be resting on its clamp
  // and not merely on its way there.
  EXPECT_NEAR(strip->GetPosition().x, -tray.strip->negativeXclamp(), 1e-4f);
  EXPECT_LT(strip->GetPosition().x, rest);
  EXPECT_EQ(log->Count("RaySetSelected"), 0);
}

TEST_F(PlacementStroke, WithoutTheTrayCameraNothingIsSelectedButTheBoxRaysStillWork) {
  BuildWithLog(kOpenFloor, {{FoodItemType::Apple, 2}});
  // The tap below lands right on the set, so the missing camera is the only reason for it to
  // select nothing.
  rig.raycast->SetScrollBarCam(nullptr);
  input->Tap(TrayScreenOf(0));
  EXPECT_EQ(log->Count("RaySetSelected"), 0);
  Stroke({Floor({0.25f, 0.25f})});
  EXPECT_GT(log->Count("FloorHit"), 0);
}

TEST_F(PlacementStroke, AFingerOverAWallGivesNoFloorPoint) {
  BuildWithLog(kOpenFloor, {{FoodItemType::Apple, 2}});
  // The inner face of the front wall is at z = -0.75; half a wall thickness further out puts the
  // finger over the middle of the wall.
  Stroke({{0.0f, 0.6f, -0.75f - content::kWallThickness * 0.5f}}, 3);
  EXPECT_EQ(log->Count("FloorHit"), 0);
}

TEST_F(PlacementStroke, AStackableFoodStacksOnePerTouchUntilTheStackPassesItsLimit) {
  BuildWithLog(kRow, {{FoodItemType::Cookies, 6}});
  SelectSet(0);
  Placement* spot = Spots(PlacementType::one_one)[1];
  struct Step {
    int foods;
    float stack;
    bool canStack;
  };
  // 0.2 is exactly the limit: the flag keeps its value there.
  const Step expected[] = {{1, 0.1f, true}, {2, 0.2f, true}, {3, 0.3f, false}, {3, 0.3f, false}};
  // Each cookie adds 0.1 to the stack. The third takes it to 0.3, past the limit, so the fourth
  // touch adds nothing and the last row repeats the one before.
  for (const Step& step : expected) {
    Stroke({At(spot)}, 3);
    world().StepSeconds(0.05);
    EXPECT_EQ(spot->StackedItemsCount(), step.foods);
    EXPECT_NEAR(spot->CurrentStackSize(), step.stack, 1e-5f);
    EXPECT_EQ(spot->CanBeStacked(), step.canStack) << step.foods;
  }
  // Three of the six cookies are still on the tray, so it was the spot that refused and not an
  // empty set.
  EXPECT_EQ(FoodsInBox().size(), 3u);
}

TEST_F(PlacementStroke, ANonStackableFoodOnASpotRefusesAnotherUntilItIsUndone) {
  BuildWithLog(kRow, {{FoodItemType::Apple, 3}});
  SelectSet(0);
  Placement* spot = Spots(PlacementType::one_one)[0];
  Stroke({At(spot)}, 3);
  Stroke({At(spot)}, 3);
  EXPECT_EQ(spot->StackedItemsCount(), 1);
  EXPECT_FALSE(spot->CanBeStacked());
  EXPECT_FALSE(spot->placementHighlight->ActiveSelf());
  rig.placer->Undo();
  // Gives the spot time to re-evaluate; its state does not have to change in the same frame as the
  // undo.
  world().StepSeconds(0.2);
  // The box took the food out of the spot's list before the spot re-evaluated.
  EXPECT_EQ(spot->State(), PlacementState::NotUsed);
  EXPECT_TRUE(spot->CanBeStacked());
  EXPECT_TRUE(spot->placementHighlight->ActiveSelf());
  EXPECT_EQ(tray.sets[0]->ItemIndex(), 0);
  Stroke({At(spot)}, 3);
  EXPECT_EQ(spot->StackedItemsCount(), 1);
}

TEST_F(PlacementStroke, ATwoTwoFoodBlocksTheOneOneSpotsUnderItAndUndoingItFreesThem) {
  BuildWithLog(kSquare, {{FoodItemType::Pizza, 1}, {FoodItemType::Apple, 4}});
  SelectSet(1);
  // Only the spots of the selected food's footprint are shown: four for the apple, one for the
  // pizza.
  EXPECT_EQ(ActiveSpots(), 4);
  SelectSet(0);
  EXPECT_EQ(ActiveSpots(), 1);
  // A finger on the middle of the spot meets one of its anchor points.
  Stroke({At(Spots(PlacementType::two_two)[0]) + engine::Vector3(0.05f, 0, 0.05f)}, 3);
  Settle();
  SelectSet(1);
  world().StepSeconds(0.2);
  for (const Placement* spot : Spots(PlacementType::one_one)) EXPECT_EQ(spot->State(), PlacementState::Blocked);
  std::vector<engine::Vector3> over;
  for (const Placement* spot : Spots(PlacementType::one_one)) over.push_back(At(spot));
  Stroke(over, 3);
  // Still just the pizza: the stroke crossed all four blocked spots without a drop.
  EXPECT_EQ(FoodsInBox().size(), 1u);

  rig.placer->Undo();
  world().StepSeconds(0.3);
  for (const Placement* spot : Spots(PlacementType::one_one)) EXPECT_EQ(spot->State(), PlacementState::NotUsed);
  Stroke(over, 3);
  // The same stroke now fills all four spots, which shows that the undo freed every one of them.
  EXPECT_EQ(FoodsInBox().size(), 4u);
}

TEST_F(PlacementStroke, AFootprintTheBoxLacksOffersNoSpotAndAnEmptiedSetHidesAllUntilTheNextSelection) {
  BuildWithLog(kRow, {{FoodItemType::Pizza, 1}, {FoodItemType::Apple, 1}, {FoodItemType::Kiwi, 1}});
  SelectSet(0);
  // The pizza needs a two_two spot and this row has only one_one spots.
  EXPECT_EQ(ActiveSpots(), 0);
  SelectSet(1);
  EXPECT_EQ(ActiveSpots(), 3);
  Stroke({At(Spots(PlacementType::one_one)[0])}, 3);
  // Placing the only apple empties its set, so the two spots that are still free are hidden as
  // well.
  EXPECT_EQ(ActiveSpots(), 0);
  SelectSet(2);
  // All three are shown again, including the one that holds the apple.
  EXPECT_EQ(ActiveSpots(), 3);
}

TEST_F(PlacementStroke, GridFoodsRiseOneUnitAboveTheSpotAndFallWhenPlacedHalfASecondLater) {
  BuildWithLog(kRow, {{FoodItemType::Apple, 3}});
  SelectSet(0);
  const Placement* spot = Spots(PlacementType::one_one)[2];
  Stroke({At(spot)}, 2);
  ASSERT_EQ(probe->positions.size(), 1u);
  EXPECT_NEAR(probe->positions[0].y, At(spot).y + 1.0f, 1e-4f);
  EXPECT_EQ(log->Count("SpawnedPoint"), 1);
  FoodItem* food = FoodsInBox()[0];
  world().StepSeconds(0.4);
  // About 0.4 s after the drop the food still hangs at its spawn height without a state; the next
  // 0.2 s carry it past the half second at which it is placed.
  EXPECT_EQ(food->State(), FoodItemState::none);
  EXPECT_NEAR(food->GetTransform()->GetPosition().y, At(spot).y + 1.0f, 1e-4f);
  world().StepSeconds(0.2);
  EXPECT_EQ(food->State(), FoodItemState::Placed);
  Settle();
  EXPECT_LT(food->GetTransform()->GetPosition().y, 0.1f);
}

TEST_F(PlacementStroke, FiveFoodsOfOneStrokeRiseInPitchFromTheSecondAndTheNextStrokeStartsLowAgain) {
  // Six spots in a row: five for the first stroke and the last one for the second.
  BuildWithLog({LunchBoxType::LunchBox1, 6, 1, {}, {PlacementType::one_one}}, {{FoodItemType::Apple, 6}});
  SelectSet(0);
  std::vector<engine::Vector3> points;
  for (int i = 0; i < 5; ++i) points.push_back(At(Spots(PlacementType::one_one)[i]));
  Stroke(points, 3);
  // The pitch grows by 0.125 per food from the third on. These values are exact in binary, so
  // comparing the floats for equality works.
  const std::vector<float> expected = {0.5f, 0.5f, 0.625f, 0.75f, 0.875f};
  EXPECT_EQ(probe->pitches, expected);
  Stroke({At(Spots(PlacementType::one_one)[5])}, 3);
  EXPECT_FLOAT_EQ(probe->pitches.back(), 0.5f);
}

TEST_F(PlacementStroke, FreeFoodsDropAfterTheFirstHundredthThenOncePerSpawnOffsetAndLiftThreeQuarters) {
  BuildWithLog(kOpenFloor, {{FoodItemType::Cherry, 12}});
  SelectSet(0);
  // 1.4 units in 70 steps move the finger 0.02 per frame.
  Line({-0.7f, 0.0f}, {0.7f, 0.0f}, 70);
  const float offset = content::FoodCatalogue::Default().Find(FoodItemType::Cherry)->data->SpawnOffset;
  ASSERT_GE(probe->positions.size(), 4u);
  // Allows one food per full offset along the 1.4 units plus two for the start. An offset of 0.3,
  // for example, would allow 4 + 2 = 6.
  EXPECT_LE(probe->positions.size(), static_cast<std::size_t>(1.4f / offset) + 2);
  EXPECT_NEAR(probe->positions[0].x, -0.7f, 0.05f);
  for (std::size_t i = 0; i < probe->positions.size(); ++i) {
    EXPECT_NEAR(probe->positions[i].y, 0.75f, 0.02f) << i;
    // The gap between the first two foods is left out, because the first one drops after a
    // hundredth of a unit and not after a full offset.
    if (i >= 2) {
      EXPECT_GE(probe->positions[i].x - probe->positions[i - 1].x, offset - 1e-3f) << i;
    }
  }
  // SpawnedPoint is raised for a grid drop but not for a free one.
  EXPECT_EQ(log->Count("SpawnedPoint"), 0);
}

TEST_F(PlacementStroke, AFreeTapDropsOneOnReleaseAndAGhostAtTheWallDropsNothing) {
  BuildWithLog(kOpenFloor, {{FoodItemType::Cherry, 12}});
  SelectSet(0);
  // The finger does not move, so the single food comes from the release.
  Stroke({Floor({0.2f, 0.1f})}, 4);
  EXPECT_EQ(probe->positions.size(), 1u);
  // Along the front wall the ghost overlaps it the whole way.
  Line({-0.6f, -0.7f}, {0.6f, -0.7f}, 40);
  EXPECT_EQ(probe->positions.size(), 1u);
  // Releasing at the wall is refused too, so the count stays at the one food from the first tap.
  Stroke({Floor({0.0f, -0.72f})}, 4);
  EXPECT_EQ(probe->positions.size(), 1u);
}

TEST_F(PlacementStroke, ATapOnlyFoodDropsNothingWhileDraggingAndOneWhereTheFingerLifts) {
  BuildWithLog(kOpenFloor, {{FoodItemType::OrangeJuice, 3}});
  SelectSet(0);
  Line({-0.5f, 0.0f}, {0.5f, 0.1f}, 30);
  // One food in total, near the end of the line at x = 0.5: the drag itself dropped nothing.
  ASSERT_EQ(probe->positions.size(), 1u);
  EXPECT_NEAR(probe->positions[0].x, 0.5f, 0.05f);
  // Its ghost keeps its rotation along the drag.
  EXPECT_EQ(rig.freePreview->m_Transformer->GetRotation(), engine::Quaternion(1, 0, 0, 0));
}

TEST_F(PlacementStroke, OverflowShowsAQuarterSecondAfterAPlacedFoodRestsInTheVolumeAndClearsATenthAfterItsUndo) {
  BuildWithLog(kRow, {{FoodItemType::Apple, 3}});
  OverFlowCollider* overflow = box.overflows[0];
  ASSERT_TRUE(overflow->overflowText_Gobj);
  EXPECT_FALSE(overflow->overflowText_Gobj->ActiveSelf());
  // The pulse count is static, so pulses from earlier tests would otherwise be included.
  engine::Haptics::ResetCount();
  // A food held kinematic in the volume: not flagged until it is Placed.
  FoodItem* food = engine::Instantiate(rig.placer->foodPlacerData[0].FoodItem_Prefab,
                                       overflow->GetTransform()->GetPosition(), engine::Quaternion(1, 0, 0, 0))
                       ->GetComponent<FoodItem>();
  world().Steps(2);
  lunchBox->AddItems(food);
  world().StepSeconds(0.3);
  // 0.3 s is longer than the quarter second that raises the flag, so the food's state is what
  // holds it back here.
  EXPECT_FALSE(overflow->FoodOverflow());
  food->ChangeState(FoodItemState::Placed, 0.0f);
  world().Step();
  food->GetComponent<engine::Rigidbody>()->SetKinematic(true);  // keep it resting in the volume
  // Together with the step above this stays under 0.25 s; the 0.1 s that follows goes past it.
  world().StepSeconds(0.2);
  EXPECT_FALSE(overflow->FoodOverflow());
  world().StepSeconds(0.1);
  EXPECT_TRUE(overflow->FoodOverflow());
  EXPECT_TRUE(overflow->overflowText_Gobj->ActiveInHierarchy());
  EXPECT_EQ(log->Count("Overflowing"), 1);
  // The player sees the message pop in, hears a soft nudge and feels a short buzz.
  EXPECT_EQ(overflow->overflow_FB->PlayCount(), 1);
  const auto* nudge = overflow->overflow_FB->GetPart<engine::SoundPart>();
  ASSERT_NE(nudge, nullptr);
  EXPECT_GT(nudge->GetLastPitch(), 0.0f) << "the nudge played";
  world().StepSeconds(0.15);
  EXPECT_EQ(engine::Haptics::PulseCount(), 2);
  rig.placer->Undo();
  // Brackets the tenth of a second after the undo: still flagged at 0.05 s, cleared by 0.15 s.
  world().StepSeconds(0.05);
  EXPECT_TRUE(overflow->FoodOverflow());
  world().StepSeconds(0.1);
  EXPECT_FALSE(overflow->FoodOverflow());
  EXPECT_FALSE(overflow->overflowText_Gobj->ActiveSelf());
}

TEST_F(PlacementStroke, FoodsLetGoAboveTheBoxFallThroughTheOverflowVolumeWithoutBeingFlagged) {
  // A grid drop is let go a unit over its spot, a free one 0.75 over the floor; a tall food let go
  // there reaches through the volume over the rim while it is still falling.
  const struct {
    FoodItemType type;
    float height;
    int spot;
  } cases[] = {{FoodItemType::Apple, 1.0f, 0}, {FoodItemType::Milk1, 0.75f, 2}};
  BuildWithLog(kRow, {{FoodItemType::Apple, 3}});
  OverFlowCollider* overflow = box.overflows[0];
  for (const auto& c : cases) {
    const engine::Vector3 floor = At(Spots(PlacementType::one_one)[c.spot]);
    const auto row = std::find_if(rig.placer->foodPlacerData.begin(), rig.placer->foodPlacerData.end(),
                                  [&c](const FoodPlacerData& r) { return r.FoodItemType == c.type; });
    // The row is dereferenced next, so a food missing from the placer's data has to stop the test
    // here.
    ASSERT_NE(row, rig.placer->foodPlacerData.end());
    FoodItem* food = engine::Instantiate(row->FoodItem_Prefab, floor + engine::Vector3(0, c.height, 0),
                                         engine::Quaternion(1, 0, 0, 0))
                         ->GetComponent<FoodItem>();
    world().Steps(2);
    lunchBox->AddItems(food);
    food->ChangeState(FoodItemState::Placed, 0.0f);
    bool flagged = false;
    for (int step = 0; step < 90; ++step) {
      world().Step();
      // Checked on every step, since a flag that rose and cleared again during the fall would be
      // missed at the end.
      flagged = flagged || overflow->FoodOverflow();
    }
    EXPECT_FALSE(flagged) << ToString(c.type);
    // Without this a food that hung in the air and never reached the volume would pass as well.
    EXPECT_LT(food->GetTransform()->GetPosition().y, floor.y + 0.1f) << ToString(c.type) << " came to rest on the floor";
  }
  EXPECT_EQ(log->Count("Overflowing"), 0);
}

TEST_F(PlacementStroke, ASetEmptiedIntoOneCompartmentInOneStrokeIsPraisedTwiceWithTheNextWord) {
  BuildWithLog(kTwoCompartments, {{FoodItemType::Apple, 4}, {FoodItemType::Kiwi, 4}});
  std::vector<engine::Vector3> left, right;
  // The compartments meet at x = 0, so the sign of x tells which one a spot belongs to.
  for (Placement* spot : Spots(PlacementType::one_one)) (At(spot).x < 0 ? left : right).push_back(At(spot));
  ASSERT_EQ(left.size(), 4u);
  SelectSet(0);
  // The finger stays down a moment after the last drop: a release clears the checkers' count.
  Stroke(left, 6);
  world().StepSeconds(0.1);
  // One praise raises the event twice with the same word, and the word index checked below moves
  // on by one only.
  EXPECT_EQ(log->Payloads("Perfection"), (std::vector<std::string>{"完美", "完美"}));
  EXPECT_EQ(rig.placer->perfection_text->GetText(), "完美");

  // The same kind of set emptied over two strokes earns nothing.
  SelectSet(1);
  Stroke({right[0], right[1]}, 6);
  // This stroke empties the set, but the release before it cleared the count, so only two of the
  // four kiwis belong to it.
  Stroke({right[2], right[3]}, 6);
  world().StepSeconds(0.1);
  EXPECT_EQ(log->Count("Perfection"), 2);
  EXPECT_EQ(PerfectionChecker::s_TextsIndexValue, 1);
}

TEST_F(PlacementStroke, WithInterstitialsOnATrayOfOneSetStillEndsTheLevelWhenEmptied) {
  BuildWithLog(kRow, {{FoodItemType::Apple, 3}});
  // SetUp switches the ads off for all these tests; this one needs them on before the set is
  // emptied.
  AdPlaySequenceSystem::Instance()->ShowInterAds = true;
  std::vector<engine::Vector3> spots;
  for (Placement* spot : Spots(PlacementType::one_one)) spots.push_back(At(spot));
  SelectSet(0);
  Stroke(spots, 6);
  Settle(2.0);
  EXPECT_EQ(log->Count("SetsEmpty"), 1);
}

TEST(PraiseWords, ThirteenPraisesShowTheWordsInOrderAndTheFourteenthStartsOver) {
  const std::vector<std::string> words = {"完美", "棒极了", "厉害", "超酷", "不错", "优秀", "井井有条",
                                          "炉火纯青", "错落有致", "垂涎三尺", "琳琅满目", "无与伦比", "精美绝伦"};
  // Compares the whole list, so a word added, dropped or moved fails here. PraiseCycle below
  // checks the wrap itself.
  EXPECT_EQ(PerfectionChecker::PraiseWords(), words);
}

class PraiseCycle : public PlacementStroke {};

TEST_F(PraiseCycle, FourteenPraisedSetsCycleThroughTheThirteenWords) {
  // A second set that is never used keeps the level from ending while the first is empty.
  BuildWithLog({LunchBoxType::LunchBox1, 2, 1, {}, {PlacementType::one_one}},
               {{FoodItemType::Apple, 1}, {FoodItemType::Kiwi, 1}});
  std::vector<std::string> seen;
  for (int i = 0; i < 14; ++i) {
    SelectSet(0);
    Stroke({At(Spots(PlacementType::one_one)[0])}, 6);
    world().StepSeconds(0.1);
    // Puts the apple back on the tray and frees the spot, so the next round can empty the same set
    // again.
    rig.placer->Undo();
    world().StepSeconds(0.2);
  }
  const auto praised = log->Payloads("Perfection");
  // Fourteen praises with two events each.
  ASSERT_EQ(praised.size(), 28u);
  // Reads the first event of each pair. For i = 13 the index wraps to 13 % 13 = 0, the first word
  // again.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(praised[2 * i], PerfectionChecker::PraiseWords()[i % 13]) << i;
}

}  // namespace
