// Day 2 ends on a special level: played through the booted game by touches alone, from the start
// screen to the next day.
#include "content/special/TargetPicture.h"
#include "engine/input/InputSimulator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/PlacementLayerCode.h"
#include "game/special/SpecialItem.h"
#include "game/special/SpecialItemPlacer.h"
#include "tests/scenario/BootedGameTest.h"

#include <ctime>
#include <memory>
#include <string>

namespace {

using engine::PlayerPrefs;
using game::SpecialItemState;

class SpecialLevelScenario : public testing_support::BootedGameTest {
 protected:
  // The simulator is tied to the world, so it is made only after the base class has set the world
  // up.
  void SetUp() override {
    BootedGameTest::SetUp();
    touch = std::make_unique<engine::InputSimulator>(world());
  }
  void PrepareSave() override {
    PlayerPrefs::SetInt("DayNumber", 2);
    PlayerPrefs::SetInt("SceneIndex", 2);
    PlayerPrefs::SetInt("MiniLevelNumber", 5);
    PlayerPrefs::SetInt("GlobalLevelNumber", 9);
    // Today's daily reward is claimed, so no pop-up comes before the box.
    PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  }

  // Reads the component without a null check, so call it only for objects that carry a
  // PlacementLayerCode.
  static int CodeOf(const engine::Component& component) {
    return component.GetGameObject()->GetComponent<game::PlacementLayerCode>()->LayerCode().Code;
  }
  // The next open target of the layer being filled, or null while the box moves on.
  game::PlacementCollider* NextTarget(game::InsideBoxPlacementColliders& box) {
    // The index can reach the number of layers once the last one is filled: with three layers, an
    // index of 3 has to end here instead of reading past the list.
    if (box.CurrentIndex() >= static_cast<int>(box.itemLayers.size())) return nullptr;
    // Takes the targets in the order of their list and passes over inactive and filled ones, so
    // repeated calls work through a layer until nothing is left in it.
    for (const auto& target : box.itemLayers[box.CurrentIndex()].PlacementColliders)
      if (target && target->GetGameObject()->ActiveInHierarchy() &&
          target->State() != game::PlacementColliderState::ItemPlaced)
        return target.Get();
    return nullptr;
  }
  // An item fits when its layer code equals the target's and the target's object name contains the
  // name of the item's type. Renaming target objects can therefore break the match. Only unpicked
  // items qualify, so a placed one is not offered twice.
  game::SpecialItem* TrayItemFor(const game::PlacementCollider& target) {
    for (game::SpecialItem* item : world().FindObjectsOfType<game::SpecialItem>())
      if (item->State() == SpecialItemState::Unpicked && CodeOf(*item) == CodeOf(target) &&
          target.GetGameObject()->GetName().find(game::ToString(item->Type())) != std::string::npos)
        return item;
    return nullptr;
  }
  engine::Vector2 ScreenOf(engine::Vector3 point) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(point);
    return {screen.x, screen.y};
  }
  // Presses on the item, carries it over the target, holds until it glides in and lets go.
  void Carry(game::SpecialItem& item, const game::PlacementCollider& target, float placerHeight) {
    engine::Vector2 finger = ScreenOf(item.GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.05f, 0.0f));
    engine::Vector3 above = target.GetTransform()->GetPosition();
    // The finger has to end where the carried item hangs over the target. In a perspective view
    // the same spot at the target's own height can project to another screen point.
    above.y = placerHeight;
    const engine::Vector2 to = ScreenOf(above);
    touch->Press(finger);
    world().Steps(15);
    const engine::Vector2 from = finger;
    // Moves in equal parts with one frame after each: i = 1 goes 5% of the way, i = 10 half of it,
    // and i = 20 lands exactly on the end point. The game thus sees a drag and not a jump.
    for (int i = 1; i <= 20; ++i) {
      touch->MoveTo(glm::mix(from, to, i / 20.0f));
      world().Step();
    }
    // The finger stays down while the item settles, for at most 20 frames. A miss is not reported
    // here; the test checks the item's state after the call.
    world().StepUntil([&item] { return item.State() == SpecialItemState::Placed; }, 20);
    touch->Release();
    world().Step();
  }

  std::unique_ptr<engine::InputSimulator> touch;
};

TEST_F(SpecialLevelScenario, TheWaffleButterflyIsPlayedByTouchesAndTheDayEndsAfterIt) {
  ASSERT_TRUE(world().StepUntil(
      [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
  game::LunchBox* box = CurrentBox();
  ASSERT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLevel()->LevelType(),
            game::MiniLevelType::SpecialLevel);
  // The picture belongs to the opened box, so it must be hidden now and visible once the play
  // button has opened the box.
  EXPECT_FALSE(Shown(content::kTargetPictureName));
  world().StepSeconds(1.0);
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
  world().Steps(3);
  EXPECT_TRUE(Shown(content::kTargetPictureName));
  EXPECT_TRUE(Shown(content::kSpecialHintName));

  auto* layers = box->GetComponentInChildren<game::InsideBoxPlacementColliders>();
  auto* placer = engine::FindObjectOfType<game::SpecialItemPlacer>();
  ASSERT_TRUE(layers && placer);
  // Read once before the first carry and used as the hover height for every item.
  const float placerHeight = placer->GetTransform()->GetPosition().y;
  int carried = 0;
  // The limit of 40 keeps a stuck box from looping forever. Rounds without an item also count, so
  // the limit has to exceed the number of items by the frames spent between layers.
  for (int touches = 0; touches < 40 && box->State() == game::LunchBoxState::Opened; ++touches) {
    game::PlacementCollider* target = NextTarget(*layers);
    game::SpecialItem* item = target ? TrayItemFor(*target) : nullptr;
    // Covers both a box that is moving on to its next layer and a target whose item is not in the
    // tray yet; one frame later the search starts again.
    if (!item) {
      world().Step();
      continue;
    }
    Carry(*item, *target, placerHeight);
    ASSERT_EQ(item->State(), SpecialItemState::Placed) << "touch " << touches << ": " << target->GetGameObject()->GetName();
    EXPECT_FALSE(Shown(content::kSpecialHintName)) << "the first pick hides the hint";
    ++carried;
  }
  // Counted by the test's own carries; the box's list of placed items is compared with the same
  // number below, so nothing was placed without a touch.
  EXPECT_EQ(carried, 7);
  ASSERT_TRUE(world().StepUntil([&] { return box->State() == game::LunchBoxState::FinishClosed; }, 600));
  EXPECT_EQ(layers->PlacedItems().size(), 7u);
  EXPECT_FALSE(Shown(content::kTargetPictureName)) << "the picture goes once the box is done";

  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 600));
  world().StepSeconds(1.5);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  TakePlainPayout();
  // Both conditions are needed: the state had this value on the first day too, and the day number
  // alone does not show that the new scene has loaded.
  ASSERT_TRUE(world().StepUntil(
      [] { return game::GameManager::Instance()->State == game::GameState::NewDayLoaded &&
                  PlayerPrefs::GetInt("DayNumber", 0) == 3; },
      1200));
  EXPECT_EQ(PlayerPrefs::GetInt("SceneIndex", 0), 3);
  EXPECT_GT(PlayerPrefs::GetInt("Coins", 0), 0);
}

}  // namespace
