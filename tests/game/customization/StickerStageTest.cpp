/*
 * Plays the sticker stage through taps, simulated fingers and direct moves of the decal, then
 * checks the decal in hand, the texels on the box, the saved painting and the flow's state. A
 * chosen sticker first lives in the decal; it reaches the box's texture when another is chosen or
 * OK is tapped, provided it was resized or moved enough. Enter has to run first in each test,
 * since it fills the stage and paint pointers that the other helpers use. Tests often set the
 * decal's position themselves as a short way to make a sticker count as placed.
 */
#include "content/customization/BoxPainting.h"
#include "content/customization/CustomizationPanels.h"
#include "content/customization/StickerArt.h"
#include "content/customization/ShowcaseShelf.h"
#include "content/customization/StickerStage.h"
#include "engine/facilities/paint/PaintDecal.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenFader.h"
#include "game/customization/ChooseButton.h"
#include "game/customization/PlaceStickers.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/PlayerInput.h"
#include "tests/game/customization/CustomizationTestSupport.h"

#include <cmath>
#include <filesystem>

#include <unistd.h>

namespace customization_tests {
namespace {

using game::LBCustomizationState;
using game::LBStickerCode;
using game::LunchBoxType;
using game::PlaceStickers;

// Pixels holds four bytes per texel, so starting at 3 and stepping by 4 visits just the alpha
// bytes. Any alpha above zero counts, however faint.
int PaintedTexels(const engine::Texture& texture) {
  int count = 0;
  for (std::size_t i = 3; i < texture.Pixels().size(); i += 4) count += texture.Pixels()[i] > 0;
  return count;
}

// The sticker stage of the real customisation area, reached the way a player does: customise,
// pay, and on to the stickers, with the player's input in the scene for the pinch.
class StickerStage : public CustomizationTest {
 protected:
  // Interstitials are switched off before the payment so that none comes between the tap and the
  // stage; a test that wants one switches them back on afterwards. The function has to return void
  // because the ASSERT macros return from it without a value.
  void Enter(int coins = 100) {
    Build({}, coins);
    MakeObject("PlayerInput")->AddComponent<game::PlayerInput>();
    game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
    PressCustomize();
    ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
    world().Steps(2);
    flow_->ChangeState(LBCustomizationState::PlaceStikers, 0.0f);
    world().Steps(2);
    stage_ = world().FindObjectOfType<PlaceStickers>();
    ASSERT_NE(stage_, nullptr);
    ASSERT_TRUE(stage_->GetGameObject()->ActiveInHierarchy());
    paint_ = Box(LunchBoxType::LunchBox1)->GetComponent<engine::PaintableTexture>();
    ASSERT_NE(paint_, nullptr);
  }
  // Returns whether the tile could be tapped, which is false for a reward sticker not yet won. The
  // step after the tap gives the stage a frame to take up the choice before the caller looks at
  // the decal.
  bool Choose(LBStickerCode code) {
    const bool tapped = Tap(content::StickerTileName(code));
    world().Step();
    return tapped;
  }
  engine::PaintDecal& Decal() { return *stage_->p3DPaintDecal; }
  engine::Vector3 PainterAt() { return Decal().GetTransform()->GetPosition(); }
  // Two fingers moving apart over `frames` frames, in the middle of the screen.
  void Spread(int frames) {
    // The fingers go from 80 apart (500 to 580) to 480 apart (300 to 780) round x = 540. Both stay
    // at the same height, so the gesture holds no twist. The distance is the same for any frame
    // count; more frames just make each move smaller.
    engine::InputSimulator fingers(world());
    fingers.DragFingers({{{500, 1100}, {300, 1100}}, {{580, 1100}, {780, 1100}}}, frames);
  }
  int Painted() { return PaintedTexels(paint_->GetTexture()); }

  PlaceStickers* stage_ = nullptr;
  engine::PaintableTexture* paint_ = nullptr;
};

TEST_F(StickerStage, AnUntouchedStickerIsReplacedAndAnAdjustedOneIsPaintedAtItsSize) {
  Enter();
  EXPECT_TRUE(Shown(content::kChooseStickerHintName));
  ASSERT_TRUE(Choose(LBStickerCode::Burger));
  EXPECT_EQ(Decal().GetTexture(), content::StickerPicture(LBStickerCode::Burger));
  EXPECT_EQ(Decal().GetOpacity(), 1.0f);
  EXPECT_TRUE(Shown(content::kPinchHintName));
  EXPECT_FALSE(Shown(content::kChooseStickerHintName));

  ASSERT_TRUE(Choose(LBStickerCode::HotDog));
  EXPECT_EQ(Painted(), 0) << "the burger was never adjusted, so it is not painted";
  EXPECT_EQ(Decal().GetTexture(), content::StickerPicture(LBStickerCode::HotDog));

  // Forty frames at 0.005 each add about 0.2 to the default 0.45, giving about 0.65. That is well
  // past the size tolerance, so choosing the cat next paints the hot dog.
  Spread(40);
  EXPECT_FALSE(Shown(content::kPinchHintName)) << "pinching hides the hint";
  const float grown = Decal().GetRadius();
  EXPECT_GT(grown, PlaceStickers::defaultBrushRadius + stage_->radiusCheckTransformOffset);
  ASSERT_TRUE(Choose(LBStickerCode::Cat));
  // The count is kept because the texture accumulates: the cat's share is the later total minus
  // this one.
  const int hotDogTexels = Painted();
  EXPECT_GT(hotDogTexels, 0) << "the enlarged hot dog is painted";
  EXPECT_FLOAT_EQ(Decal().GetRadius(), PlaceStickers::defaultBrushRadius) << "the cat starts at the default size";
  EXPECT_EQ(PainterAt(), stage_->resetPainterPosition);
  EXPECT_EQ(Decal().GetTexture(), content::StickerPicture(LBStickerCode::Cat));

  // Moved off its spawn point (as the finger does), the cat counts as placed and is painted too,
  // at the smaller size: fewer texels than the hot dog added.
  Decal().GetTransform()->SetPosition(PainterAt() + engine::Vector3(0.2f, 0.0f, 0.0f));
  ASSERT_TRUE(Choose(LBStickerCode::Bunny));
  EXPECT_GT(Painted(), hotDogTexels);
  EXPECT_LT(Painted() - hotDogTexels, hotDogTexels);
}

TEST_F(StickerStage, AStickerCountsAsAdjustedBeyondTheTolerancesOfSizeAndPlace) {
  Enter();
  struct Case {
    float radius;
    engine::Vector3 spawn, at;
    bool adjusted;
  };
  // The centre lies at positive x and z so that the rows using it stay clear of the separate rule
  // for the negative sides, which the last three rows test.
  const engine::Vector3 centre{0.3f, 1.0f, 0.3f};
  // Sizes are compared with 0.45 and a tolerance of 0.1 both ways: 0.54 and 0.36 pass as
  // untouched, 0.56 and 0.34 do not. For place, 0.12 along x alone is still untouched, while 0.1
  // along x and z together counts, so the two axes are weighed jointly. The last three rows leave
  // the sticker exactly on its spawn point, so there the coordinate itself decides.
  const Case cases[] = {
      {0.45f, centre, centre, false},
      {0.54f, centre, centre, false},
      {0.56f, centre, centre, true},
      {0.36f, centre, centre, false},
      {0.34f, centre, centre, true},
      {0.45f, centre, centre + engine::Vector3(0.12f, 0, 0), false},
      {0.45f, centre, centre + engine::Vector3(0.1f, 0, 0.1f), true},
      // Towards -x or -z past half the tolerance counts, even close to the spawn point.
      {0.45f, {-0.05f, 1, 0.3f}, {-0.05f, 1, 0.3f}, false},
      {0.45f, {-0.07f, 1, 0.3f}, {-0.07f, 1, 0.3f}, true},
      {0.45f, {0.3f, 1, -0.07f}, {0.3f, 1, -0.07f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " at " << c.at.x << "," << c.at.z);
    // Cleared for each row, so that an adjusted row such as 0.56 cannot pass its flag on to the
    // 0.36 row after it.
    stage_->isPainterTransformed = false;
    stage_->spawnedPos = c.spawn;
    Decal().SetRadius(c.radius);
    Decal().GetTransform()->SetPosition(c.at);
    stage_->CheckPainterTransformed();
    EXPECT_EQ(stage_->isPainterTransformed, c.adjusted);
  }
  stage_->CheckPainterTransformed();
  EXPECT_TRUE(stage_->isPainterTransformed) << "the test never clears the flag";
}

TEST_F(StickerStage, PinchingGrowsTheStickerByAStepAFrameUpToTheLargestSize) {
  Enter();
  ASSERT_TRUE(Choose(LBStickerCode::Bunny));
  Spread(200);
  // 200 steps of 0.005 add 1.0, so the radius should be near 1.45; the 0.02 margin allows for four
  // steps more or less. Growth goes by frames and not by finger distance, so the short spread of
  // 10 frames below adds about 0.05 and reaches the limit.
  EXPECT_NEAR(Decal().GetRadius(), 0.45f + 200 * 0.005f, 0.02f) << "a step per frame";
  EXPECT_LT(Decal().GetRadius(), PlaceStickers::maxBrushRadius);
  Spread(10);
  EXPECT_NEAR(Decal().GetRadius(), PlaceStickers::maxBrushRadius, 0.001f);
  Spread(40);
  EXPECT_FLOAT_EQ(Decal().GetRadius(), PlaceStickers::maxBrushRadius) << "and no further";
}

TEST_F(StickerStage, TwistingTurnsTheStickerAsFarAsTheFingersTurn) {
  Enter();
  ASSERT_TRUE(Choose(LBStickerCode::Cactus));
  // The second finger goes a quarter turn counter-clockwise round the first, drawing a little
  // closer, over 30 frames.
  std::vector<engine::Vector2> around;
  // Counting from 0 to 30 gives 31 points and so 30 moves. The angle runs from 0 to 1.5707964
  // radians, a quarter turn, while the distance falls from 200 to 170, so one gesture tests both
  // turning and shrinking.
  for (int i = 0; i <= 30; ++i) {
    const float a = i / 30.0f * 1.5707964f, r = 200.0f - i;
    around.push_back(engine::Vector2(540.0f, 1100.0f) + engine::Vector2(std::cos(a), std::sin(a)) * r);
  }
  engine::InputSimulator fingers(world());
  // The first finger's path is the same point twice, which holds it still as the pivot.
  fingers.DragFingers({{{540, 1100}, {540, 1100}}, around}, 30);
  // Each frame turns the fingers by 90 / 30 = 3 degrees, so a margin of 4 forgives one frame's
  // turn but not two.
  EXPECT_NEAR(Decal().GetAngle(), 90.0f, 4.0f);
  EXPECT_LT(Decal().GetRadius(), PlaceStickers::defaultBrushRadius) << "drawing closer shrinks it";
  EXPECT_FALSE(Shown(content::kPinchHintName));
}

TEST_F(StickerStage, UndoFirstDropsTheStickerInHandThenRemovesTheLastPaintedOne) {
  Enter();
  ASSERT_TRUE(Choose(LBStickerCode::Burger));
  // The shift of 0.3 makes the burger count as placed; left on its spawn point at the default size
  // it would be replaced without being painted, and there would be nothing for the second undo to
  // remove.
  Decal().GetTransform()->SetPosition(PainterAt() + engine::Vector3(0.3f, 0.0f, 0.0f));
  ASSERT_TRUE(Choose(LBStickerCode::Avacado));  // the burger is painted
  const int burger = Painted();
  ASSERT_GT(burger, 0);
  // A second tap on the tile already chosen must keep it marked, and it paints nothing since the
  // avocado has not been moved.
  ASSERT_TRUE(Tap(content::StickerTileName(LBStickerCode::Avacado)));
  EXPECT_TRUE(world().FindGameObject(content::StickerTileName(LBStickerCode::Avacado))
                  ->GetComponent<game::ChooseButton>()
                  ->m_Selected_image->IsEnabled());

  // Undo works from the hand backwards: the first tap empties the hand, the second takes off the
  // last painted sticker, and the third finds nothing and changes nothing.
  ASSERT_TRUE(Tap(content::kStickersUndoButtonName));
  EXPECT_EQ(Decal().GetTexture(), nullptr) << "the avocado in hand is dropped";
  EXPECT_EQ(Decal().GetOpacity(), 0.0f);
  EXPECT_EQ(Painted(), burger) << "the painted burger stays";
  EXPECT_FALSE(world().FindGameObject(content::StickerTileName(LBStickerCode::Avacado))
                   ->GetComponent<game::ChooseButton>()
                   ->m_Selected_image->IsEnabled())
      << "no tile stays marked";

  ASSERT_TRUE(Tap(content::kStickersUndoButtonName));
  EXPECT_EQ(Painted(), 0) << "the second undo removes the burger";
  ASSERT_TRUE(Tap(content::kStickersUndoButtonName));
  EXPECT_EQ(Painted(), 0) << "with nothing left to undo the box stays clean";
}

TEST_F(StickerStage, ClearWipesThePaintingAndTheStickerInHand) {
  Enter();
  ASSERT_TRUE(Choose(LBStickerCode::Burger));
  Decal().GetTransform()->SetPosition(PainterAt() + engine::Vector3(0.3f, 0.0f, 0.0f));
  ASSERT_TRUE(Choose(LBStickerCode::Cat));
  ASSERT_GT(Painted(), 0);
  // One tap has to deal with both the painted burger and the cat in hand, where undo would need
  // two.
  ASSERT_TRUE(Tap(content::kStickersClearButtonName));
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(Decal().GetTexture(), nullptr);
  EXPECT_EQ(PainterAt(), stage_->resetPainterPosition);
}

TEST_F(StickerStage, OkWithoutAStickerSavesTheBoxAsItIsAndEndsTheCustomisation) {
  Enter();
  // Enter left interstitials off, so they are turned on here, after the payment, to let the OK tap
  // bring up the one checked below.
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = true;
  const std::string key = content::BoxPaintSaveName(LunchBoxType::LunchBox1);
  // The key must be absent beforehand, or its presence after the tap would not show that OK saved
  // the painting.
  ASSERT_FALSE(engine::PlayerPrefs::HasKey(key));
  ASSERT_TRUE(Tap(content::kStickersOkButtonName));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << "the unchanged painting is saved";
  EXPECT_FALSE(stage_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Painted(), 0);
  const auto ad = Channel().CurrentAd();
  ASSERT_TRUE(ad.has_value());
  EXPECT_EQ(ad->placement, "activity_win");
  // The fade is caught midway at 2.1 seconds; by 4.1 seconds the flow has ended and the game is
  // back in play.
  world().StepSeconds(2.1);
  EXPECT_EQ(game::ScreenFader::Instance()->State(), game::ScreenFaderState::Showing);
  world().StepSeconds(2.0);
  EXPECT_EQ(flow_->State, LBCustomizationState::none);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::GamePlay);
}

// A customisation reached while the game stayed in play (the pay button's interstitial answering
// after the player went back) gets no change back to play, which is what lifts the fade.
TEST_F(StickerStage, OkWhileTheGameIsInPlayLeavesNoFadeOverTheScreen) {
  Enter();
  game::GameManager::Instance()->ChangeGameState(game::GameState::GamePlay, 0.0f);
  world().Steps(2);
  ASSERT_TRUE(Tap(content::kStickersOkButtonName));
  // 4.5 seconds outlast the 4.1 after which the test above finds the flow ended, so a fade left
  // standing would still be seen here.
  world().StepSeconds(4.5);
  EXPECT_EQ(flow_->State, LBCustomizationState::none);
  EXPECT_NE(game::ScreenFader::Instance()->State(), game::ScreenFaderState::Showing);
}

TEST_F(StickerStage, ThePaintingSurvivesARestartAndShowsOnEveryBoxOfTheModel) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bento-sticker-stage-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // Opened before Enter so that what the stage saves goes to this folder.
  ASSERT_TRUE(engine::PlayerPrefs::Open(folder));
  Enter();
  ASSERT_TRUE(Choose(LBStickerCode::Unicorn_1_DR) == false) << "not won yet";
  ASSERT_TRUE(Choose(LBStickerCode::Watermealon));
  Decal().GetTransform()->SetPosition(PainterAt() + engine::Vector3(-0.3f, 0.0f, 0.1f));
  // No further sticker is chosen, so it is OK itself that paints the moved watermelon before
  // saving.
  ASSERT_TRUE(Tap(content::kStickersOkButtonName));
  // A copy of the bytes, so the later comparison does not depend on what happens to the front
  // box's texture.
  const std::vector<std::uint8_t> painted = paint_->GetTexture().Pixels();
  ASSERT_GT(Painted(), 0);
  // Closing and reopening the same folder stands in for the restart. The world stays up, and the
  // shelf's model is switched on only after the reopening.
  engine::PlayerPrefs::Close();

  ASSERT_TRUE(engine::PlayerPrefs::Open(folder));
  engine::GameObject* shelfModel = nullptr;
  for (const auto& object : world().Objects()) {
    if (object->GetName() == content::ShelfModelName(LunchBoxType::LunchBox1)) shelfModel = object.get();
  }
  ASSERT_NE(shelfModel, nullptr);
  shelfModel->SetActive(true);
  auto* shelfPaint = shelfModel->GetComponent<engine::PaintableTexture>();
  ASSERT_NE(shelfPaint, nullptr);
  EXPECT_EQ(shelfPaint->GetTexture().Pixels(), painted) << "the shelf's box of the model wears the same stickers";
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(folder);
}

TEST_F(StickerStage, DailyRewardStickersShowOnceWonAndTryItTilesLockAgainOnReopening) {
  Enter();
  const auto tile = [this](LBStickerCode code) { return Shown(content::StickerTileName(code)); };
  EXPECT_FALSE(tile(LBStickerCode::Unicorn_1_DR));
  EXPECT_FALSE(tile(LBStickerCode::Kitty_1_DR));
  EXPECT_TRUE(tile(LBStickerCode::Burger));

  ASSERT_TRUE(Choose(LBStickerCode::RainBow));
  EXPECT_EQ(Decal().GetTexture(), nullptr) << "a try-it sticker waits for its video";
  // One second is enough for the test's video to finish; right after the tap the hand was still
  // empty.
  world().StepSeconds(1.0);
  EXPECT_EQ(Decal().GetTexture(), content::StickerPicture(LBStickerCode::RainBow));
  auto* rainbow =
      world().FindGameObject(content::StickerTileName(LBStickerCode::RainBow))->GetComponent<game::ChooseButton>();
  EXPECT_TRUE(rainbow->isRvWatched);

  // The win is recorded under the sticker's own name, which is why Unicorn_2_DR stays hidden.
  // Leaving for SelectColor and coming back opens the stage anew, and that is when the tiles are
  // looked at again.
  engine::PlayerPrefs::SetInt("Unicorn_1_DR", 1);
  flow_->ChangeState(LBCustomizationState::SelectColor, 0.0f);
  world().Steps(2);
  flow_->ChangeState(LBCustomizationState::PlaceStikers, 0.0f);
  world().Steps(2);
  EXPECT_TRUE(tile(LBStickerCode::Unicorn_1_DR)) << "won as a daily reward";
  EXPECT_FALSE(tile(LBStickerCode::Unicorn_2_DR));
  EXPECT_FALSE(rainbow->isRvWatched) << "locked again";
  EXPECT_TRUE(rainbow->TryRv_Gobj->ActiveSelf());
  EXPECT_EQ(Decal().GetTexture(), nullptr) << "leaving the stage empties the hand";
}

}  // namespace
}  // namespace customization_tests
