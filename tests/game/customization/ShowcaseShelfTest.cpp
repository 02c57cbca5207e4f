/*
 * Drives the showcase shelf through the customisation flow and checks which lunch boxes stand on
 * it and when its stand is visible. Two tests build the area from a list of unlocked models, press
 * the customise button and read the result back from the live scene by object name. The last one
 * leaves that flow and works on a place point of a showcase set it builds under its own room.
 */
#include "content/customization/ShowcaseShelf.h"
#include "engine/physics/Collider.h"
#include "game/customization/SelectLunchBox.h"
#include "game/showcase/LunchBoxCollection.h"
#include "game/showcase/LunchBoxPlacePoint.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace customization_tests {
namespace {

using game::LunchBoxType;

class ShowcaseShelf : public CustomizationTest {
 protected:
  // The result follows the order of allLunchBoxes, so the comparisons below fix the order as well
  // as the members. A box under an inactive parent is left out too.
  std::vector<LunchBoxType> OnShelf() {
    std::vector<LunchBoxType> shown;
    auto* shelf = world().FindGameObject(content::kShelfName)->GetComponent<game::LunchBoxCollection>();
    for (const auto& box : shelf->allLunchBoxes) {
      if (box->ActiveInHierarchy()) shown.push_back(box->GetComponent<game::LunchBoxData>()->Type);
    }
    return shown;
  }
};

TEST_F(ShowcaseShelf, ShowsTheUnlockedModelsOtherThanTheOneOutFront) {
  Build({LunchBoxType::LunchBox2, LunchBoxType::LunchBox3}, 100);
  EXPECT_FALSE(Shown(content::kShelfStandName)) << "hidden until the customise button";
  PressCustomize();
  EXPECT_TRUE(Shown(content::kShelfStandName));
  EXPECT_EQ(OnShelf(), (std::vector<LunchBoxType>{LunchBoxType::LunchBox2, LunchBoxType::LunchBox3}));
  // LunchBox1 is not in the list given to Build, yet it takes LunchBox2's place on the shelf, so
  // it counts as unlocked from the start. Invoking the event directly bypasses the chooser, which
  // therefore still shows LunchBox1.
  game::SelectLunchBox::s_SelectedLunchBoxType_event.Invoke(LunchBoxType::LunchBox2);
  EXPECT_EQ(OnShelf(), (std::vector<LunchBoxType>{LunchBoxType::LunchBox1, LunchBoxType::LunchBox3}));
  EXPECT_EQ(ShownBoxes(), std::vector<LunchBoxType>{LunchBoxType::LunchBox1}) << "the chooser is not moved by the shelf";

  // A second press after a later unlock adds the new model once and lists none twice.
  engine::PlayerPrefs::SetInt("LunchBox6_UnlockedStatus", 1);
  PressCustomize();
  auto* shelf = world().FindGameObject(content::kShelfName)->GetComponent<game::LunchBoxCollection>();
  // LunchBox1, 2 and 3 plus the new LunchBox6 make four; a model listed again by the second press
  // would raise the count.
  EXPECT_EQ(shelf->unlockedLunchBoxes.size(), 4u);
}

TEST_F(ShowcaseShelf, GoesASecondAfterTheCustomisationEnds) {
  Build({}, 100);
  PressCustomize();
  flow_->ChangeState(game::LBCustomizationState::none, 0.0f);
  // The two waits bracket the second: 0.9 is still before it, 0.9 + 0.2 = 1.1 is past it.
  world().StepSeconds(0.9);
  EXPECT_TRUE(Shown(content::kShelfStandName));
  world().StepSeconds(0.2);
  EXPECT_FALSE(Shown(content::kShelfStandName));
}

TEST_F(ShowcaseShelf, APlacePointTakenTwiceKeepsItsTriggerOff) {
  engine::GameObject* room = MakeObject("room");
  content::BuildShowCaseSet(room->GetTransform());
  world().Step();
  auto* point = world().FindGameObject("LunchBoxPlacePoint_0")->GetComponent<game::LunchBoxPlacePoint>();
  EXPECT_EQ(point->State(), game::LunchBoxPlacePointState::untriggered);
  ASSERT_NE(point->GetShowCaseCharacter(), nullptr);
  point->ChangeState(game::LunchBoxPlacePointState::triggered);
  point->ChangeState(game::LunchBoxPlacePointState::triggered);
  EXPECT_EQ(point->State(), game::LunchBoxPlacePointState::triggered);
  EXPECT_FALSE(point->GetComponent<engine::Collider>()->IsEnabled());
}

}  // namespace
}  // namespace customization_tests
