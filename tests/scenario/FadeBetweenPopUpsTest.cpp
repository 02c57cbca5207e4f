// The screen cover between boxes: cream as the kitchen between ordinary boxes, but the pop-ups'
// dusk when it leads from the first box's pop-ups straight into the daily reward's, so the screen
// does not flash cream between two dimmed pop-ups.
#include "content/ui/ScreenFadeCover.h"
#include "content/ui/PopupKit.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenFader.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/scenario/BootedGameTest.h"

namespace {

using game::ScreenFader;
using game::ScreenFaderState;

class FadeBetweenPopUps : public testing_support::BootedGameTest {
 protected:
  engine::Color CoverColour() {
    engine::Transform* cover = ScreenFader::Instance()->canvas->GetTransform()->Find("Cover");
    EXPECT_NE(cover, nullptr);
    return cover ? cover->GetGameObject()->GetComponent<engine::Image>()->GetColor() : engine::Color::Clear();
  }
  // Steps until the cover starts to show after the box's pop-ups, and reads its colour.
  engine::Color CoverAfterPopUps() {
    EXPECT_TRUE(world().StepUntil([] { return ScreenFader::Instance()->State() == ScreenFaderState::Showing; }, 900));
    return CoverColour();
  }
};

TEST_F(FadeBetweenPopUps, TheCoverIsDuskBeforeTheDailyRewardAndCreamBetweenOrdinaryBoxes) {
  PlayBox();
  EXPECT_EQ(CoverAfterPopUps(), content::kCoverBeforePopUp);
  ASSERT_TRUE(world().StepUntil([] {
    auto* rewards = game::DailyRewardSystem::InstanceIfAny();
    return rewards && rewards->PopUpOpened;
  }, 600));
  world().StepSeconds(0.3);
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardClaimButton", world()));
  world().StepSeconds(1.5);
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));

  PlayBox();
  EXPECT_EQ(CoverAfterPopUps(), content::popup::palette::Cream);
}

}  // namespace
