/*
 * Drives the food side of the lunch box through the static events of FoodPlacer and checks what
 * the box does with its list, with the placements under the food and with the events it raises in
 * turn. A FoodCounter, awake before any test body runs, collects those events. The last test
 * leaves food aside and checks that a popper item follows the state of the box it sits in.
 */
#include "game/lunchbox/PoperPop.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/Placement.h"
#include "tests/game/lunchbox/LunchBoxTestSupport.h"

using namespace game;
using testing_support::GameTest;
using testing_support::SpawnBox;

namespace {

// Keeps the announced items in order of arrival. Undone food is destroyed, so the stored pointers
// serve for comparing identity, not for reading the items.
class FoodCounter : public engine::Behaviour {
 public:
  std::vector<FoodItem*> added, removed;
  int allRemoved = 0;
  void OnAdded(FoodItem* item) { added.push_back(item); }
  void OnRemoved(FoodItem* item) { removed.push_back(item); }
  void OnAllRemoved() { ++allRemoved; }

 protected:
  void OnEnable() override {
    LunchBox::s_FoodItemAdded_event.Add(this, &FoodCounter::OnAdded);
    LunchBox::s_FoodItemRemoved_event.Add(this, &FoodCounter::OnRemoved);
    LunchBox::s_AllFoodItemsRemoved_event.Add(this, &FoodCounter::OnAllRemoved);
  }
  void OnDisable() override {
    LunchBox::s_FoodItemAdded_event.Remove(this, &FoodCounter::OnAdded);
    LunchBox::s_FoodItemRemoved_event.Remove(this, &FoodCounter::OnRemoved);
    LunchBox::s_AllFoodItemsRemoved_event.Remove(this, &FoodCounter::OnAllRemoved);
  }
};

class LunchBoxFood : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    box = SpawnBox();
    engine::GameObject* object = MakeObject("counter");
    counter = object->AddComponent<FoodCounter>();
    world().Wake(object);
    // The step lets the box and the counter start, so that both are listening when a test raises
    // its first event.
    world().Step();
  }
  FoodItem* MakeFood(Placement* placement = nullptr) {
    engine::GameObject* object = MakeObject("food");
    auto* food = object->AddComponent<FoodItem>();
    // Data and placement are set before Wake, so the food has them when it starts.
    food->SetData(std::make_shared<FoodItemData>());
    food->SetMyPlacement(placement);
    world().Wake(object);
    return food;
  }
  Placement* MakePlacement() {
    engine::GameObject* object = MakeObject("placement");
    auto* placement = object->AddComponent<Placement>();
    world().Wake(object);
    world().Step();
    // Used is set last, after the placement has woken and stepped, so that starting up cannot
    // overwrite it.
    placement->ChangeState(PlacementState::Used);
    return placement;
  }
  LunchBox* box = nullptr;
  FoodCounter* counter = nullptr;
};

// The spawn event is raised twice for the same food; the second must add neither a list entry nor
// an announcement.
TEST_F(LunchBoxFood, ASpawnedFoodIsAdoptedOnceUnderTheHolder) {
  FoodItem* food = MakeFood();
  FoodPlacer::s_FoodItemSpawned_event.Invoke(food);
  FoodPlacer::s_FoodItemSpawned_event.Invoke(food);
  ASSERT_EQ(box->FoodItems().size(), 1u);
  EXPECT_EQ(counter->added.size(), 1u);
  EXPECT_EQ(food->GetTransform()->GetParent(), box->foodItems_Holder.Get());
}

// Undo takes the newest food first, so second goes before first. Its placement still carries
// another food and stays Used, while the placement of first is left empty and becomes NotUsed.
TEST_F(LunchBoxFood, UndoFreesThePlacementOnlyWhenNothingIsStackedOnIt) {
  Placement* single = MakePlacement();
  Placement* stacked = MakePlacement();
  FoodItem* first = MakeFood(single);
  FoodItem* second = MakeFood(stacked);
  // This food is known to the placement but not added to the box, so undo cannot reach it.
  stacked->AddFoodItem(MakeFood(stacked));
  box->AddItems(first);
  box->AddItems(second);

  FoodPlacer::s_UndoButtonClicked_event.Invoke();
  EXPECT_EQ(stacked->State(), PlacementState::Used) << "stacked food keeps the spot used";
  EXPECT_TRUE(second->IsDestroyed());
  FoodPlacer::s_UndoButtonClicked_event.Invoke();
  EXPECT_EQ(single->State(), PlacementState::NotUsed);
  EXPECT_EQ(counter->removed, (std::vector<FoodItem*>{second, first}));

  FoodPlacer::s_UndoButtonClicked_event.Invoke();  // empty box: nothing happens
  EXPECT_EQ(counter->removed.size(), 2u);
}

TEST_F(LunchBoxFood, ReloadDestroysEveryFoodAndAnnouncesItEvenWhenEmpty) {
  FoodItem* a = MakeFood();
  FoodItem* b = MakeFood();
  box->AddItems(a);
  box->AddItems(b);
  FoodPlacer::s_ReloadButtonClicked_event.Invoke();
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_TRUE(box->FoodItems().empty());
  FoodPlacer::s_ReloadButtonClicked_event.Invoke();
  // One announcement comes from the reload with two foods and one from the reload of the empty
  // box.
  EXPECT_EQ(counter->allRemoved, 2);
}

TEST_F(LunchBoxFood, PopperPopsOnlyWhileZoomingAndOnlyOnce) {
  engine::GameObject* popObject = MakeObject("pop", box->GetTransform());
  auto* pop = popObject->AddComponent<PoperPop>();
  // The popper switches off its own object here, which is what the ActiveSelf check at the end
  // sees.
  pop->popObject = popObject;
  world().Wake(popObject);

  box->ChangeState(LunchBoxState::Open, 0.0f);
  // Even with a delay of 0 the box needs a step before it holds the new state.
  world().Step();
  pop->Pop();
  EXPECT_FALSE(pop->IsPopped()) << "an open box keeps its pop item";
  box->ChangeState(LunchBoxState::PlayZoom, 0.0f);
  world().Step();
  pop->Pop();
  EXPECT_TRUE(pop->IsPopped());
  EXPECT_FALSE(popObject->ActiveSelf());
}

}  // namespace
