// Carrying special items by touch: picking up, returning, the aim's colours, gliding into a
// target, and the joystick mover's bounds.
#include "content/special/SpecialLevelParts.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/PlayerInput.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItem.h"
#include "game/special/SpecialItemMover.h"
#include "game/special/SpecialItemPlacer.h"
#include "tests/game/special/SpecialRig.h"

namespace {

using game::SpecialItem;
using game::SpecialItemPlacerState;
using game::SpecialItemState;
using game::SpecialItemType;

// The bound is on the straight distance between the two, not on each axis, and it is exclusive;
// scales are compared with it as well as positions.
bool Near(engine::Vector3 a, engine::Vector3 b, float within = 1e-4f) { return glm::distance(a, b) < within; }

class SpecialPlacer : public testing_support::SpecialRig {
 protected:
  void SetUp() override {
    SpecialRig::SetUp();
    Build(ThreeLayers());
  }
  engine::Color AimColor() const { return placer->ThreeDDottedAim_MR->EffectiveColor(); }
  bool AimShown() const { return placer->ThreeDDottedAim_MR->GetGameObject()->ActiveInHierarchy(); }
  // Where the empty table is, left of the box and clear of the tray.
  engine::Vector2 EmptySpace() const { return ScreenOf({-1.9f, 1.3f, 0.4f}); }
};

TEST_F(SpecialPlacer, HoldingOverEmptySpacePicksNothingButThePlacerFollowsTheFinger) {
  input->Press(EmptySpace());
  world().Steps(3);
  EXPECT_EQ(placer->State(), SpecialItemPlacerState::NoItem);
  EXPECT_EQ(placer->PickedItem(), nullptr);
  // The point aimed at lies at x = -1.9; after three frames the placer need only have passed -1.5,
  // so it may still be on its way.
  EXPECT_LT(placer->GetTransform()->GetPosition().x, -1.5f) << "the placer went to the finger";
  EXPECT_NEAR(placer->GetTransform()->GetPosition().y, 1.3f, 1e-4f) << "at its own height";
  EXPECT_FALSE(AimShown());
  Release();
}

TEST_F(SpecialPlacer, AnItemReleasedWhileStillGlidingUpGoesBackToItsPlaceOnTheTray) {
  SpecialItem* item = TrayItem(SpecialItemType::Sandwich);
  engine::Transform* tray = item->GetTransform()->GetParent();
  const engine::Vector3 home = item->GetTransform()->GetPosition();
  // A hold of two frames is enough for the pick but not for the glide up to the placer, which
  // CarriedItemArrived confirms below.
  PressOn(*item, 2);
  ASSERT_EQ(placer->PickedItem(), item);
  EXPECT_EQ(item->State(), SpecialItemState::Picked);
  EXPECT_TRUE(Near(item->GetTransform()->GetLocalScale(), engine::Vector3(content::kPickedItemScale)));
  EXPECT_FALSE(placer->CarriedItemArrived()) << "the release must come while the item is on its way";
  EXPECT_TRUE(AimShown());
  EXPECT_EQ(AimColor(), placer->whiteColor);

  Release();
  EXPECT_EQ(item->State(), SpecialItemState::Unpicked);
  EXPECT_EQ(item->GetTransform()->GetParent(), tray);
  EXPECT_TRUE(Near(item->GetTransform()->GetLocalScale(), engine::Vector3(content::kTrayItemScale)));
  EXPECT_EQ(placer->State(), SpecialItemPlacerState::NoItem);
  EXPECT_FALSE(AimShown());
  // State, parent and scale are back on the frame of the release; the position may take longer,
  // and the item stays in RejectedItems until it is home.
  ASSERT_TRUE(world().StepUntil([&] { return placer->RejectedItems().empty(); }, 120));
  EXPECT_TRUE(Near(item->GetTransform()->GetPosition(), home));
}

TEST_F(SpecialPlacer, TheAimTurnsRedOverATargetOfAnotherLayerStaysRedOverEmptySpaceAndANewPickResetsIt) {
  // The material and its colour are noted before any tint, so that a tint written into the shared
  // material, or a material swapped for a copy, would show in the last checks.
  const std::shared_ptr<engine::Material> shared = placer->ThreeDDottedAim_MR->GetSharedMaterial();
  const engine::Color sharedColor = shared->GetColor();
  SpecialItem* apple = TrayItem(SpecialItemType::GreenApple);
  PressOn(*apple, 15);
  MoveTo(Above(*Target(0, 0)), 20);  // a sandwich's target, of the layer below the apple's
  // Six frames more with the finger at rest give the placer time to come over the target.
  world().Steps(6);
  EXPECT_EQ(AimColor(), placer->redColor);
  EXPECT_EQ(placer->sprite_RR->GetColor(), placer->redColor);
  EXPECT_EQ(apple->State(), SpecialItemState::Picked) << "a target of another code never takes the item";

  // Leaving the target does not bring white back; the next pick does, as the sandwich shows three
  // frames after its press.
  MoveTo(EmptySpace(), 10);
  world().Steps(4);
  EXPECT_EQ(AimColor(), placer->redColor);
  Release();

  PressOn(*TrayItem(SpecialItemType::Sandwich), 3);
  EXPECT_EQ(AimColor(), placer->whiteColor);
  Release();
  EXPECT_EQ(placer->ThreeDDottedAim_MR->GetSharedMaterial(), shared) << "the tint goes through the renderer's override";
  EXPECT_EQ(shared->GetColor(), sharedColor);
}

TEST_F(SpecialPlacer, AMatchIsFinalAndTheItemComesToRestInTheTargetsPlaceAndScale) {
  SpecialItem* item = TrayItem(SpecialItemType::Sandwich);
  game::PlacementCollider* target = Target(0, 0);
  PressOn(*item, 15);
  MoveTo(Above(*target), 20);
  // The finger is still down when the state turns to Placed: the match is made over the target,
  // not by the release. By then the placer has already let go of the item.
  ASSERT_TRUE(world().StepUntil([&] { return item->State() == SpecialItemState::Placed; }, 20));
  EXPECT_EQ(item->GetPlacementCollider(), target);
  EXPECT_EQ(target->State(), game::PlacementColliderState::ItemPlaced);
  EXPECT_EQ(placer->State(), SpecialItemPlacerState::NoItem);
  for (const engine::MeshRenderer* look : target->GetComponentsInChildren<engine::MeshRenderer>(true))
    EXPECT_FALSE(look->IsEnabled()) << "the target's shape, drawn by its child parts, is hidden";
  EXPECT_FALSE(target->GetComponent<engine::Collider>()->IsEnabled());

  Release();
  EXPECT_TRUE(placer->RejectedItems().empty()) << "lifting the finger after a match does not return the item";
  // Placed is the state from the match on, not from the arrival. The item is gliding until it
  // leaves PlacingItems, so its place, scale, trigger and parent are checked only after this wait.
  ASSERT_TRUE(world().StepUntil([&] { return placer->PlacingItems().empty(); }, 180));
  EXPECT_TRUE(Near(item->GetTransform()->GetPosition(), target->GetTransform()->GetPosition()));
  EXPECT_TRUE(Near(item->GetTransform()->GetLocalScale(), target->GetTransform()->GetLocalScale()));
  EXPECT_TRUE(item->GetComponent<engine::Collider>()->IsTrigger());
  EXPECT_EQ(item->GetTransform()->GetParent(), layers->specialItemsHolder.Get());
  EXPECT_EQ(layers->PlacedItems().size(), 1u);
}

TEST_F(SpecialPlacer, TwoItemsGlideIntoTheirTargetsAtOnceOnOneSharedVelocity) {
  SpecialItem* first = TrayItem(SpecialItemType::Sandwich);
  PressOn(*first, 15);
  MoveTo(Above(*Target(0, 0)), 20);
  ASSERT_TRUE(world().StepUntil([&] { return first->State() == SpecialItemState::Placed; }, 20));
  Release();
  // TrayItem skips the first sandwich, which is now Placed, and so returns the other one.
  SpecialItem* second = TrayItem(SpecialItemType::Sandwich);
  ASSERT_NE(second, first);
  input->Press(ScreenOfItem(*second));
  finger = ScreenOfItem(*second);
  world().Step();
  ASSERT_EQ(placer->PickedItem(), second);
  // The placer is snapped straight over the second target while the first still glides.
  placer->GetTransform()->SetPosition({0.5f, placer->GetTransform()->GetPosition().y, 0.0f});
  // The finger jumps to the same target in one go; left over the tray, it would draw the placer
  // back off the target.
  input->MoveTo(Above(*Target(0, 1)));
  world().Step();
  ASSERT_EQ(second->State(), SpecialItemState::Placed);
  EXPECT_EQ(placer->PlacingItems().size(), 2u) << "both glide at once";
  Release();
  // VelocityRef is one vector for the placer, not one for each item; a length above zero shows
  // that it is in use while items glide.
  const engine::Vector3 velocity = placer->VelocityRef();
  EXPECT_GT(glm::length(velocity), 0.0f);
  // Pulled on by each other's motion the two would come to a standstill short of their targets;
  // each still arrives within a second.
  ASSERT_TRUE(world().StepUntil([&] { return placer->PlacingItems().empty(); }, 60));
  EXPECT_TRUE(Near(first->GetTransform()->GetPosition(), Target(0, 0)->GetTransform()->GetPosition()));
  EXPECT_TRUE(Near(second->GetTransform()->GetPosition(), Target(0, 1)->GetTransform()->GetPosition()));
  EXPECT_EQ(layers->PlacedItems().size(), 2u);
}

TEST_F(SpecialPlacer, TheBoxCompletingHidesAnItemStillGlidingAndKeepsTheOnesThatArrived) {
  SpecialItem* arrived = TrayItem(SpecialItemType::Sandwich);
  Carry(*arrived, *Target(0, 0));
  ASSERT_TRUE(world().StepUntil([&] { return placer->PlacingItems().empty(); }, 180));
  SpecialItem* gliding = TrayItem(SpecialItemType::Sandwich);
  PressOn(*gliding, 15);
  MoveTo(Above(*Target(0, 1)), 20);
  // The second item is caught between match and arrival: Placed, but still in PlacingItems. This
  // is the stretch in which completing the box hides it, while an item that has left the list
  // stays.
  ASSERT_TRUE(world().StepUntil([&] { return gliding->State() == SpecialItemState::Placed; }, 20));
  ASSERT_EQ(placer->PlacingItems().size(), 1u);
  // No frame is stepped after the event, so the hiding has to happen while the event is being
  // handled.
  game::LunchBox::s_OnLunchBoxCompleted_event.Invoke();
  EXPECT_FALSE(gliding->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(arrived->GetGameObject()->ActiveSelf());
  Release();
}

TEST_F(SpecialPlacer, TheJoystickMovesTheCarryingPlacerAndTheBoundsAlwaysHoldIt) {
  auto* mover = placer->GetComponent<game::SpecialItemMover>();
  engine::Transform* at = placer->GetTransform();
  struct Case {
    const char* what;
    float horizontal, vertical;
    engine::Vector3 start;
    engine::Vector3 expected;
  };
  // The limits are read from the mover itself, so the cases do not depend on the values it was
  // built with. The front bound is zClamp_Negative with its sign turned.
  const float right = mover->xClamp_Positive, back = mover->ZClamp_Positive, front = -mover->zClamp_Negative;
  // The bounds hold with a still joystick too: a start at right + 1 ends at right within one
  // frame, and back + 2 at back. At the front, a push outward leaves the placer where it is.
  const Case cases[] = {
      {"still joystick, inside: nothing moves", 0, 0, {0.2f, 1.3f, -0.4f}, {0.2f, 1.3f, -0.4f}},
      {"still joystick, past the right: clamped", 0, 0, {right + 1.0f, 1.3f, 0.0f}, {right, 1.3f, 0.0f}},
      {"still joystick, past the back", 0, 0, {0.0f, 1.3f, back + 2.0f}, {0.0f, 1.3f, back}},
      {"pushed forward past the front", 0, -1, {0.0f, 1.3f, front}, {0.0f, 1.3f, front}},
  };
  // Only a carrying placer is moved or held: without a finger nothing else moves it.
  at->SetLocalPosition({right + 1.0f, 1.3f, 0.0f});
  world().Step();
  EXPECT_NEAR(at->GetLocalPosition().x, right + 1.0f, 1e-4f) << "an empty placer is left alone";
  // Setting the state is enough for the mover to act, though no item was picked up.
  placer->ChangeState(SpecialItemPlacerState::PickedItem);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mover->SetJoystickValues(c.horizontal, c.vertical);
    at->SetLocalPosition(c.start);
    world().Step();
    EXPECT_TRUE(Near(at->GetLocalPosition(), c.expected)) << at->GetLocalPosition().x << " " << at->GetLocalPosition().z;
  }
  mover->SetJoystickValues(1, 0);
  // Starts in the middle so that no bound cuts the step short: one frame at full deflection moves
  // the placer by moveSpeed times the frame's time.
  at->SetLocalPosition({0.0f, 1.3f, 0.0f});
  world().Step();
  EXPECT_NEAR(at->GetLocalPosition().x, mover->moveSpeed * engine::Time::DeltaTime(), 1e-4f);
  game::PlayerInput::s_OnUserReleasedInp_event.Invoke();
  EXPECT_EQ(mover->joystickHorizonal, 0.0f) << "lifting the finger lets go of the joystick";
}

}  // namespace
