/*
 * Checks two parts of the play screen by raising the game's static events by hand and reading
 * which objects are active. The day progress bar takes its slot number, box state, level type and
 * game state from four separate events, so the order in which a test sends them is part of what is
 * checked. The tutorial hints react to a food being picked and to one landing. Each fixture builds
 * only the piece of interface it needs and steps the world once before events are sent.
 */
#include "content/ui/ScreenCanvas.h"
#include "content/ui/TutorialScreens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/NarrativePBSlot.h"
#include "game/core/NarrativeProgressBar.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/core/TutorialRegularLvl.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"
#include "tests/support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using game::LunchBoxState;
using game::MiniLevelType;

class DayProgressBar : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Canvas* canvas = content::screens::MakeScreenCanvas("canvas", nullptr, 0);
    bar_ = content::BuildNarrativeProgressBar(canvas->GetTransform());
    world().Step();
  }
  // Each slot as a letter: c completed, C current, n next, ? anything else.
  std::string Marks() {
    std::string marks;
    for (const auto& slot : bar_->slots) {
      // The three flags add up as 0 or 1, so a sum other than 1 means that a slot shows no mark or
      // several at once, and it becomes '?'.
      const bool current = slot->currentLevel->ActiveSelf(), done = slot->completedLevel->ActiveSelf(),
                 next = slot->nextLevel->ActiveSelf();
      marks += current + done + next != 1 ? '?' : current ? 'C' : done ? 'c' : 'n';
    }
    return marks;
  }
  bool LabelShown() { return bar_->currentNarrativeUI_Gobj->ActiveSelf(); }
  bool BarShown() { return bar_->groupedBar_Gobj->ActiveSelf(); }

  game::NarrativeProgressBar* bar_ = nullptr;
};

TEST_F(DayProgressBar, TheDayFlowsSlotMarksTheSlotsBeforeItDoneAndFillsAQuarterPerSlot) {
  struct Case {
    int slot;
    const char* marks;
    float fill;
  };
  // The fill is (slot - 1) / 4: slot 3 gives 0.5 and slot 5 gives 1. Going from 5 back to 2 shows
  // that marks left by a later slot are cleared.
  const Case cases[] = {{1, "Cnnnn", 0.0f}, {3, "ccCnn", 0.5f}, {5, "ccccC", 1.0f}, {2, "cCnnn", 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // The slot number goes first; the marks and the fill are read only after the closed box has
    // been announced as well.
    game::LevelManager::s_NarrativeProgressBarNum_event.Invoke(c.slot);
    game::LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::StartClosed);
    EXPECT_EQ(Marks(), c.marks) << "a new day starts again from marks that are still to come";
    EXPECT_FLOAT_EQ(bar_->barFill_Image->GetFillAmount(), c.fill);
  }
}

TEST_F(DayProgressBar, AClosedBoxShowsTheDayAndTheBarUnlessItIsThemedAndPlayHidesBoth) {
  struct Case {
    MiniLevelType type;
    LunchBoxState box;
    bool label, bar;
  };
  // The themed row hides the bar but keeps the day label; the special row after it proves that the
  // bar comes back.
  const Case cases[] = {{MiniLevelType::RegularLevel, LunchBoxState::StartClosed, true, true},
                        {MiniLevelType::ThemedLevel, LunchBoxState::StartClosed, true, false},
                        {MiniLevelType::SpecialLevel, LunchBoxState::StartClosed, true, true},
                        {MiniLevelType::RegularLevel, LunchBoxState::PlayZoom, false, false}};
  for (const Case& c : cases) {
    // Joins both enum values into one number, so a failure names its row: the type times 100, plus
    // the box state.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.box));
    game::MiniLevel::s_OnStateChanged_event.Invoke(game::MiniLevelState::WaitingForInput, c.type);
    game::LunchBox::s_OnStateChanged_event.Invoke(c.box);
    EXPECT_EQ(LabelShown(), c.label);
    EXPECT_EQ(BarShown(), c.bar);
  }
  // The last row left both parts hidden, so the upgrade screen must keep them so, and the return
  // to play must show both again.
  game::GameManager::s_OnStateChanged_event.Invoke(game::GameState::KitchenUpgrade);
  EXPECT_FALSE(LabelShown() || BarShown());
  game::GameManager::s_OnStateChanged_event.Invoke(game::GameState::GamePlay);
  EXPECT_TRUE(LabelShown() && BarShown());
}

TEST_F(DayProgressBar, TheLabelNamesTheSavedDayWhenADayLoadsAndKeepsTheSlotTheDayFlowSent) {
  // The label comes from the saved day, 12, and the marks from the slot that was sent, 3. The two
  // are independent, and loading the day must not put the slot back to the first.
  engine::PlayerPrefs::SetInt(game::SimpleSaveSystem::s_DayNum_Key, 12);
  // A resumed day: the day flow sends its slot before the game state says the day is loaded.
  game::LevelManager::s_NarrativeProgressBarNum_event.Invoke(3);
  game::GameManager::s_OnStateChanged_event.Invoke(game::GameState::NewDayLoaded);
  EXPECT_EQ(bar_->currentNarrative_text->GetText(), "第12天");
  EXPECT_TRUE(LabelShown() && BarShown());
  game::LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::StartClosed);
  EXPECT_EQ(Marks(), "ccCnn");
}

class RegularLevelHints : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::BuildRegularLevelHints();
    world().Step();
    hints_ = engine::FindObjectOfType<game::TutorialRegularLvl>();
    ASSERT_NE(hints_, nullptr);
  }
  // The type is set before the food is handed to an event, because the hints tell foods apart by
  // it.
  game::FoodItem* Food(game::FoodItemType type) {
    auto data = std::make_shared<game::FoodItemData>();
    data->Type = type;
    auto* food = MakeObject("food")->AddComponent<game::FoodItem>();
    food->SetData(data);
    return food;
  }
  // Which hints show, as their 1-based numbers.
  std::string Shown() {
    std::string shown;
    // The numbers are joined in order, so two hints showing together would read "12" and fail a
    // comparison with a single digit.
    const engine::Ref<engine::GameObject>* hints[] = {&hints_->FoodItemSet1, &hints_->FoodItemSet2,
                                                      &hints_->FoodItemSet3, &hints_->FoodItemSet4};
    for (int i = 0; i < 4; ++i) {
      if ((*hints[i])->ActiveSelf()) shown += std::to_string(i + 1);
    }
    return shown;
  }
  game::TutorialRegularLvl* hints_ = nullptr;
};

TEST_F(RegularLevelHints, EachFoodsHintShowsOnItsFirstPickOnlyAndALandedFoodHidesThem) {
  using T = game::FoodItemType;
  struct Step {
    T picked;
    bool landed;
    const char* shown;
  };
  // The steps share one set of hints, so their order matters. Taco shows hint 1 once, and its
  // second pick shows nothing. Apple has no hint and leaves hint 2 up, while Yogart replaces it
  // with 3. PinkJuice at the end was already used in the fourth step, so nothing shows.
  const Step steps[] = {{T::Taco, false, "1"},      {T::Taco, true, ""},      {T::Taco, false, ""},
                        {T::PinkJuice, false, "2"}, {T::Apple, false, "2"},   {T::Yogart, false, "3"},
                        {T::Blackberry, false, "4"}, {T::Blackberry, true, ""}, {T::PinkJuice, false, ""}};
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    game::FoodItem* food = Food(step.picked);
    game::FoodPlacer::s_SelectedFoodItem_event.Invoke(food);
    // Sent after the pick of the same food, so a landing has to clear whatever that pick left on
    // screen.
    if (step.landed) game::FoodPlacer::s_FoodItemSpawned_event.Invoke(food);
    EXPECT_EQ(Shown(), step.shown);
  }
}

}  // namespace
