/*
 * Checks how compartments recognise completed lines and how the score and a box's calories follow
 * the foods. The tests raise the game's static events directly, in place of the player's input,
 * the food placer and the lunch box, and read what the listeners in the World made of them.
 * Listeners need a step of the World before the first event. A stroke is a series of spots
 * followed by the release, and the release is the moment at which a line is judged.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLoadSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/BoxSlot.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/LunchBoxNutrition.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/ScoreManager.h"
#include "game/ui/ActiveScreenUI.h"
#include "tests/support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using game::BoxSlot;

// Hears the compartments' praise words.
class PraiseLog : public engine::Behaviour {
 public:
  std::vector<std::string> words;
  void Heard(const std::string& word) { words.push_back(word); }

 protected:
  // The event is static and outlives this object, so `OnDisable` has to take the handler out
  // again; otherwise a later test's praise would call a destroyed listener.
  void OnEnable() override { BoxSlot::s_Perfection_event.Add(this, &PraiseLog::Heard); }
  void OnDisable() override { BoxSlot::s_Perfection_event.Remove(this, &PraiseLog::Heard); }
};

class BoxSlots : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    slot_ = MakeObject("Compartment")->AddComponent<BoxSlot>();
    // A row needs three different spots and a column two, so a stroke of two can only complete a
    // column.
    slot_->horizontalCount = 3;
    slot_->verticalCount = 2;
    praise_ = MakeObject("praise")->AddComponent<PraiseLog>();
    world().Step();
  }
  // Praise is heard within the release call, so callers can check the words without stepping the
  // World.
  void Stroke(const std::vector<Vector3>& spots) {
    for (const Vector3& spot : spots) game::FoodPlacer::s_FoodSpwanedPoint_event.Invoke(spot);
    game::PlayerInput::s_OnUserReleasedInp_event.Invoke();
  }

  BoxSlot* slot_ = nullptr;
  PraiseLog* praise_ = nullptr;
};

TEST_F(BoxSlots, AStrokeThatFillsExactlyARowOrAColumnIsPraisedOnRelease) {
  struct Case {
    const char* name;
    std::vector<Vector3> spots;
    std::vector<std::string> praised;
  };
  // In the first row z = 0.2, -0.3 and 0.4 all round to 0, and x gives three different spots,
  // which is exactly a row. Rounding half to even turns 2.5 and 1.5 both into 2. The expected
  // words depend on the order of the rows: each praised stroke takes the next word, and an
  // unpraised one uses none up.
  const Case cases[] = {
      {"three spots whose z rounds alike make a row", {{0, 0, 0.2f}, {1, 0, -0.3f}, {2, 0, 0.4f}}, {"Perfect"}},
      {"a fourth spot in that row spoils it", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0.1f}}, {}},
      {"a stacked spot counts once", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {"Awesome"}},
      {"halfway rounds to even: 2.5 and 1.5 share row 2", {{0, 0, 2.5f}, {1, 0, 1.5f}, {2, 0, 2.4f}}, {"Wow"}},
      {"two spots sharing x make a column", {{4, 0, 0}, {4, 0, 1}}, {"Yeah"}},
      {"spots of two rows and two columns", {{0, 0, 0}, {1, 0, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    praise_->words.clear();
    Stroke(c.spots);
    EXPECT_EQ(praise_->words, c.praised);
    // The lists are cleared some time after the release. Waiting past the delay keeps these spots
    // out of the next row.
    world().StepSeconds(BoxSlot::kResetDelay + 0.1);
    EXPECT_TRUE(slot_->placedPositions.empty() && slot_->horiPositions.empty() && slot_->vertiPositions.empty());
  }
  // A check after the release delay starts from empty lists.
  slot_->CheckAndPlayPerfection();
  // This relies on the last row being an unpraised one, since the words were last cleared at its
  // start.
  EXPECT_EQ(praise_->words.size(), 0u);
}

TEST_F(BoxSlots, AStrokeBegunJustAfterTheTapThatPickedTheSetKeepsItsFirstSpots) {
  game::PlayerInput::s_OnUserReleasedInp_event.Invoke();  // the tap on the tray
  world().StepSeconds(0.3);
  game::FoodPlacer::s_FoodSpwanedPoint_event.Invoke({0, 0, 0});
  // By now 0.6 seconds have passed since the tap. Were the spot at x = 0 cleared with the tap's
  // own, the stroke would end with two spots in its row instead of three and earn nothing.
  world().StepSeconds(0.3);  // the tap's delayed clearing comes meanwhile
  Stroke({{1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(praise_->words, std::vector<std::string>{"Perfect"});
}

TEST_F(BoxSlots, ACompartmentCountsOnlyTheSpotsInsideItsVolumeInItsOwnCells) {
  auto* volume = slot_->GetGameObject()->AddComponent<engine::BoxCollider>();
  volume->SetSize({1.5f, 0.6f, 1.0f});
  // Divided by 0.5, x = -0.5, 0 and 0.5 become cells -1, 0 and 1; in whole units all three would
  // round to 0 and count once. The spot at 1.5 lies beyond the volume's edge at 0.75, and would
  // spoil the row as a fourth cell if it were counted.
  slot_->cellSize = 0.5f;
  // One row of three half-unit cells, and a spot of the compartment next door.
  Stroke({{-0.5f, 0, 0.25f}, {0.0f, 0, 0.25f}, {0.5f, 0, 0.25f}, {1.5f, 0, 0.25f}});
  EXPECT_EQ(praise_->words, std::vector<std::string>{"Perfect"});
}

class Score : public testing_support::GameTest {
 protected:
  // Only the calories are set, as the tests below need nothing else of a food.
  game::FoodItem* Food(int calories) {
    auto data = std::make_shared<game::FoodItemData>();
    data->Calories = calories;
    auto* food = MakeObject("food")->AddComponent<game::FoodItem>();
    food->SetData(data);
    return food;
  }
};

TEST_F(Score, FoodsAndCompletedLinesRaiseTheScoreTheHeaderShowsAndALevelLoadStartsItOver) {
  game::ScoreManager* score = game::ScoreManager::Instance();
  engine::GameObject* header = MakeObject("Header");
  auto* active = header->AddComponent<game::ActiveScreenUI>();
  active->m_Level_Text = MakeObject("Level", header->GetTransform())->AddComponent<engine::Text>();
  active->m_Score_Text = MakeObject("Score", header->GetTransform())->AddComponent<engine::Text>();
  world().Wake(header);
  world().Step();

  game::LunchBox::s_FoodItemAdded_event.Invoke(Food(10));
  game::LunchBox::s_FoodItemAdded_event.Invoke(Food(10));
  BoxSlot::s_Perfection_event.Invoke("Perfect");
  // Two foods give two small gains and the line one big gain, together the 19 that the header
  // shows.
  EXPECT_EQ(score->CurrentScore(), 2 * game::ScoreManager::GainSmall_Score + game::ScoreManager::GainBig_Score);
  EXPECT_EQ(score->m_CurrentScore, score->CurrentScore());
  EXPECT_EQ(active->m_Score_Text->GetText(), "19");

  game::LevelLoadSystem::s_LoadLevelCompleted_Event.Invoke();
  // The score is back at 0 while the header keeps its old text: the header changes only when the
  // score raises its event.
  EXPECT_EQ(score->CurrentScore(), 0);
  EXPECT_EQ(active->m_Score_Text->GetText(), "19") << "the reset raises no event";
}

TEST_F(Score, ABoxKeepsTheCaloriesOfTheFoodsInIt) {
  auto* nutrition = MakeObject("Box")->AddComponent<game::LunchBoxNutrition>();
  world().Step();
  game::FoodItem* taco = Food(226);
  game::FoodItem* berry = Food(2);
  game::LunchBox::s_FoodItemAdded_event.Invoke(taco);
  game::LunchBox::s_FoodItemAdded_event.Invoke(berry);
  // Removal takes off the calories of that very food: 226 + 2 - 226 leaves 2.
  game::LunchBox::s_FoodItemRemoved_event.Invoke(taco);
  EXPECT_EQ(nutrition->Calories(), 2);
}

}  // namespace
