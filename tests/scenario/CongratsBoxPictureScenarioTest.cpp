// The congratulation panel after a finished box: the picture of that box and the coins it earned.
// Headless nothing is drawn, so the test stands in for the renderer: it takes the picture
// request the box's closing made and fills it, the way the window's renderer does.
#include "engine/render/Camera.h"
#include "engine/render/SceneSnapshot.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/ui/CongratsBoxPicture.h"
#include "tests/scenario/BootedGameTest.h"

#include <memory>
#include <vector>

namespace {

class CongratsBoxPictureTest : public testing_support::BootedGameTest {
 protected:
  // The box under the start screen, opened with the play button.
  void OpenBox() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
    world().StepSeconds(1.0);
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
    engine::SceneSnapshot::TakePending();  // nothing asked for before the box closes is the box's
  }
  engine::Image* Picture() {
    engine::GameObject* object = world().FindGameObject("PackedBoxPicture");
    return object ? object->GetComponent<engine::Image>() : nullptr;
  }
  std::string EarnedText() {
    engine::GameObject* object = world().FindGameObject("EarnedCoinsText");
    return object ? object->GetComponent<engine::Text>()->GetText() : "";
  }
};

TEST_F(CongratsBoxPictureTest, TheClosingBoxIsPhotographedWhereTheCameraSeesItAndThePanelShowsItWithItsCoins) {
  OpenBox();
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Close); }, 60));

  std::vector<std::shared_ptr<engine::SceneSnapshot>> requests = engine::SceneSnapshot::TakePending();
  ASSERT_EQ(requests.size(), 1u) << "the box's closing should ask for exactly one picture";
  const engine::Rect rect = requests[0]->ScreenRect();
  // The box stands in the middle of the play view and fills a good part of its width.
  const engine::Vector3 centre = engine::Camera::Main()->WorldToScreenPoint(CurrentBox()->GetTransform()->GetPosition());
  EXPECT_TRUE(rect.Contains({centre.x, centre.y})) << "the picture is not where the box is";
  EXPECT_GT(rect.width, engine::Screen::Width() * 0.4f);
  EXPECT_LT(rect.width, engine::Screen::Width() * 1.5f);

  // Before any picture (a run that draws nothing) the panel shows the drawn box instead.
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 300));
  EXPECT_TRUE(Shown("BoxMiniature"));
  EXPECT_FALSE(Shown("PackedBoxPicture"));
  EXPECT_FALSE(Shown("EarnedCoins")) << "coins shown before the day counted any";

  auto photo = std::make_shared<engine::Texture>(8, 6, engine::Color::Hex(0x336699));
  requests[0]->Fulfil(photo);
  requests.clear();
  world().StepSeconds(0.1);
  EXPECT_TRUE(Shown("PackedBoxPicture"));
  EXPECT_FALSE(Shown("BoxMiniature"));
  ASSERT_TRUE(Picture()->GetSprite());
  EXPECT_EQ(Picture()->GetSprite()->GetTexture(), photo);

  // The day counts the box's coins two seconds after it shut; the panel says how many.
  ASSERT_TRUE(world().StepUntil([&] { return Shown("EarnedCoins"); }, 300));
  const int earned = game::CoinManager::Instance()->CurrentCoins();
  EXPECT_GE(earned, 75);
  const std::string text = EarnedText();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front(), '+');
  EXPECT_EQ(std::stoi(text.substr(1)), earned);
}

TEST_F(CongratsBoxPictureTest, TheNextBoxOpeningTakesTheLastBoxsPictureAndCoinsAway) {
  OpenBox();
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Close); }, 60));
  std::vector<std::shared_ptr<engine::SceneSnapshot>> requests = engine::SceneSnapshot::TakePending();
  ASSERT_EQ(requests.size(), 1u);
  requests[0]->Fulfil(std::make_shared<engine::Texture>(4, 4));
  ASSERT_TRUE(world().StepUntil([&] { return Shown("PackedBoxPicture") && Shown("EarnedCoins"); }, 300));
  world().StepSeconds(1.5);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return Shown("CelebrationScreen"); }, 300));
  TakePlainPayout();

  // The second box: past the daily reward the second level brings, opened from the start screen.
  ASSERT_TRUE(world().StepUntil([] {
    auto* rewards = game::DailyRewardSystem::InstanceIfAny();
    return rewards && rewards->PopUpOpened;
  }, 600));
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));
  OpenBox();
  // The panel is hidden now; what it will show when it next comes up is what its parts are set to.
  auto* panel = engine::FindObjectOfType<game::CongratsBoxPicture>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->coinsRow->ActiveSelf());
  EXPECT_FALSE(panel->HasPicture()) << "the last box's picture would greet the next box";
  EXPECT_TRUE(panel->miniature->ActiveSelf());
}

}  // namespace
