/*
 * Runs the customisation flow next to a camera rig and checks, for each stage, which camera shot
 * is playing and whether the object for two-finger gestures is active. The test never hands the
 * rig to the flow; both only share a world, and a stage change has to reach them. The gestures
 * depend on the game's state as well as on the stage.
 */
#include "content/camera/CameraRig.h"
#include "engine/anim/Animator.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace customization_tests {
namespace {

using game::LBCustomizationState;

using CustomizationStages = CustomizationTest;

// Each stage has its camera shot and only the sticker stage takes two fingers.
TEST_F(CustomizationStages, FrameTheirShotAndSwitchTheGesturesOnlyForStickers) {
  engine::GameObject* rig = content::BuildCameraRig(nullptr, nullptr);
  Build({}, 100);
  auto* animator = rig->GetComponent<engine::Animator>();
  engine::GameObject* gestures = flow_->GetTransform()->Find(content::kTouchGesturesName)->GetGameObject();
  ASSERT_NE(gestures, nullptr);
  struct Case {
    LBCustomizationState stage;
    const char* shot;
    bool twoFingers;
  };
  // The rows run in order: the last one keeps the sticker shot because the row before set it.
  const Case cases[] = {
      {LBCustomizationState::SelectLunchBox, "LBCustomization", false},
      {LBCustomizationState::SelectColor, "LBCustomization_SelectColor", false},
      {LBCustomizationState::PlaceStikers, "LBCustomization_PlaceStickers", true},
      {LBCustomizationState::none, "LBCustomization_PlaceStickers", false},  // the shot stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(game::ToString(c.stage));
    flow_->ChangeState(c.stage, 0.0f);
    world().StepSeconds(1.0);
    EXPECT_EQ(animator->CurrentStateName(), c.shot);
    EXPECT_EQ(gestures->ActiveSelf(), c.twoFingers);
  }
  flow_->ChangeState(LBCustomizationState::PlaceStikers, 0.0f);
  world().Steps(2);
  // The gestures must be on first, or finding them off afterwards would show nothing.
  ASSERT_TRUE(gestures->ActiveSelf());
  game::GameManager::Instance()->ChangeGameState(game::GameState::GamePlay, 0.0f);
  world().Steps(2);
  EXPECT_FALSE(gestures->ActiveSelf()) << "any change of the game's state ends the gestures";
}

}  // namespace
}  // namespace customization_tests
