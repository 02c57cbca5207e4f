// The play button takes the player's first tap from the frame it shows, also when it comes back
// for the next box while the screen cover is still clearing.
#include "content/ui/CongratsPanel.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIClick.h"
#include "game/core/LevelManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/scenario/BootedGameTest.h"


namespace {

using game::LunchBoxState;

class PlayButtonTap : public testing_support::BootedGameTest {
 protected:
  float CoverAlpha() {
    engine::GameObject* cover = world().FindGameObject("ScreenFadeCanvas");
    auto* group = cover ? cover->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->GetAlpha() : 0.0f;
  }
  // Steps to the first frame the play button shows over a closed box, answering the daily reward
  // the celebration and any unlock window on the way.
  void UntilPlayShows() {
    for (int frame = 0; frame < 1200; ++frame) {
      if (Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed)) return;
      auto* rewards = game::DailyRewardSystem::InstanceIfAny();
      if (rewards && rewards->PopUpOpened && Shown("DailyRewardBackButton")) {
        engine::UIClick::Tap("DailyRewardBackButton", world());
      } else if (Shown(content::kCelebrationSkipButtonName)) {
        engine::UIClick::Tap(content::kCelebrationSkipButtonName, world());
      } else if (Shown("UnlockContinueButton")) {
        engine::UIClick::Tap("UnlockContinueButton", world());
      } else {
        world().Step();
      }
    }
    FAIL() << "the play button did not come back over a closed box";
  }
  // Empties the open box's tray and continues past the congratulations.
  void FinishBox() {
    ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::Opened); }, 180));
    game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
    ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 300));
    world().StepSeconds(1.5);
    ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  }
};

TEST_F(PlayButtonTap, TheFirstTapOnAShownPlayButtonOpensTheBoxAlsoWhileTheCoverClears) {
  bool sawClearingCover = false;
  for (int box = 1; box <= 3; ++box) {
    SCOPED_TRACE("box " + std::to_string(box));
    UntilPlayShows();
    sawClearingCover = sawClearingCover || CoverAlpha() > 0.0f;
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    world().StepSeconds(0.2);
    EXPECT_FALSE(BoxIs(LunchBoxState::StartClosed)) << "the tap on the shown play button was lost";
    FinishBox();
  }
  // Between boxes the cover fades out as the next box shows: at least one tap went through it.
  EXPECT_TRUE(sawClearingCover);
}

}  // namespace
