// The topping stage as the dessert box carries it: the shaker's drops, the panel that follows the
// box's state and the joystick values the shaker keeps.
#include "content/lunchbox/ToppingStageBuilder.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/PlayerInput.h"
#include "game/toppings/ToppingButton.h"
#include "game/toppings/ToppingItem.h"
#include "game/toppings/ToppingPlacer.h"
#include "game/toppings/ToppingPlacerMovement.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using game::LunchBoxState;
using game::ToppingType;

// Kept outside the fixture because CountClose is a plain function with no object to count in. The
// value survives from test to test, so a test sets it to zero before counting.
int s_closes = 0;
void CountClose() { ++s_closes; }

class ToppingStage : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    box_ = world().CreateGameObject("DessertBox");
    content::AddToppingStage(*box_, {2.0f, 1.5f}, 0.65f);
    world().Steps(1);
  }
  engine::GameObject* Stage() { return box_->GetTransform()->Find(content::kToppingStageName)->GetGameObject(); }
  // The true argument takes in inactive objects too, since the stage is hidden until the box takes
  // toppings.
  game::ToppingPlacer* Shaker() { return box_->GetComponentInChildren<game::ToppingPlacer>(true); }
  // The stage as the box shows it for toppings.
  game::ToppingPlacer& ShowStage() {
    // The event is static, so the state can be announced without going through a LunchBox object.
    game::LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::PlaceToppings);
    world().Steps(1);
    return *Shaker();
  }
  int Pieces() const { return static_cast<int>(box_->GetComponentsInChildren<game::ToppingItem>(true).size()); }

  engine::GameObject* box_ = nullptr;
};

// One stage goes through the whole list, and PlaceToppings comes twice: the second showing proves
// that a hidden panel still hears the event. No step runs before the check, so the panel has to
// switch inside the call.
TEST_F(ToppingStage, ThePanelShowsExactlyWhileTheBoxTakesToppings) {
  const struct {
    LunchBoxState state;
    bool shown;
  } cases[] = {{LunchBoxState::Opened, false},        {LunchBoxState::PlaceToppings, true},
               {LunchBoxState::Close, false},         {LunchBoxState::PlaceToppings, true},
               {LunchBoxState::FinishClosed, false}};
  for (const auto& c : cases) {
    game::LunchBox::s_OnStateChanged_event.Invoke(c.state);
    EXPECT_EQ(Stage()->ActiveSelf(), c.shown) << game::ToString(c.state);
  }
}

TEST_F(ToppingStage, NothingDropsBeforeAKindIsChosenThenEachShakeDropsOnePiecePerSpoutUpTo61Shakes) {
  game::ToppingPlacer& shaker = ShowStage();
  ASSERT_EQ(shaker.spawnPoints.size(), 3u);
  // No button event has come yet, so this shake must neither drop a piece nor use up one of the
  // 61.
  shaker.SpawnTopping();
  EXPECT_EQ(shaker.CurrentShakes(), 0);
  EXPECT_EQ(Pieces(), 0);

  game::ToppingButton::s_Topping_Button_Clicked_event.Invoke(ToppingType::ChocoChip);
  shaker.SpawnTopping();
  EXPECT_EQ(shaker.CurrentShakes(), 1);
  EXPECT_EQ(Pieces(), 3);
  for (const game::ToppingItem* piece : box_->GetComponentsInChildren<game::ToppingItem>(true)) {
    EXPECT_EQ(piece->Type, ToppingType::ChocoChip);
    EXPECT_EQ(piece->GetTransform()->GetParent(), shaker.toppingsHolder.Get());
  }
  // The limit is checked before the count grows, so the 61st shake still drops and the 62nd not.
  for (int i = 1; i < 61; ++i) shaker.SpawnTopping();
  // One shake came before the loop, which starts at 1 and adds 60 more: 61 shakes of 3 pieces make
  // 183.
  EXPECT_EQ(shaker.CurrentShakes(), 61);
  EXPECT_EQ(Pieces(), 3 * 61);
  shaker.SpawnTopping();
  EXPECT_EQ(shaker.CurrentShakes(), 61);
  EXPECT_EQ(Pieces(), 3 * 61);
}

TEST_F(ToppingStage, AKindTheShakerHasNoPiecesOfDropsNothingAndDoesNotCount) {
  game::ToppingPlacer& shaker = ShowStage();
  // With the data emptied the kind can still be chosen, but there is nothing to drop for it. Such
  // a shake must not count, or it would eat into the limit.
  shaker.data.clear();
  game::ToppingButton::s_Topping_Button_Clicked_event.Invoke(ToppingType::ChocoChip);
  shaker.SpawnTopping();
  EXPECT_EQ(shaker.CurrentShakes(), 0);
  EXPECT_EQ(Pieces(), 0);
}

TEST_F(ToppingStage, OkAsksTheBoxToCloseAndTheShakerKeepsTheJoystickOnlyWhileTheFingerIsDown) {
  game::ToppingPlacer& shaker = ShowStage();
  s_closes = 0;
  // The event is static and outlives the fixture, so the callback comes off again right after the
  // one call; left on, it would count the clicks of later tests too.
  game::ToppingPlacer::s_ToppingsOk_Button_Clicked_event.Add(&CountClose);
  shaker.ToppingsOk_Button_Clicked();
  game::ToppingPlacer::s_ToppingsOk_Button_Clicked_event.Remove(&CountClose);
  EXPECT_EQ(s_closes, 1);

  auto* movement = box_->GetComponentInChildren<game::ToppingPlacerMovement>();
  ASSERT_NE(movement, nullptr);
  const engine::Vector3 before = movement->GetTransform()->GetPosition();
  // The values differ in size and sign, so swapped axes would show. The release event sets both
  // back to zero.
  game::PlayerInput::s_JoystickInp_event.Invoke(0.5f, -0.25f);
  EXPECT_FLOAT_EQ(movement->m_JoystickHorizonal, 0.5f);
  EXPECT_FLOAT_EQ(movement->m_JoystickVertical, -0.25f);
  world().Steps(5);
  EXPECT_EQ(movement->GetTransform()->GetPosition(), before) << "the shaker stays where the level put it";
  game::PlayerInput::s_OnUserReleasedInp_event.Invoke();
  EXPECT_FLOAT_EQ(movement->m_JoystickHorizonal, 0.0f);
  EXPECT_FLOAT_EQ(movement->m_JoystickVertical, 0.0f);
}

}  // namespace
