/*
 * Plays the decoration of a lunch box through taps and drags, from the start screen's shop button
 * and from a video offer between two boxes. Both routes pass the colour stage and then the sticker
 * stage, and end with the level's box wearing the chosen colour. The fixtures write the save
 * before the game boots, since the balance, day and unlocked models decide which route is open.
 * Results are read from the live box's material and paint texture, and in the first test once more
 * after a restart, when only saved data can supply them.
 */
#include "channel/DesktopChannel.h"
#include "content/customization/ColorStage.h"
#include "content/customization/CustomizationArea.h"
#include "content/customization/CustomizationPanels.h"
#include "content/customization/BoxColors.h"
#include "content/customization/ShowcaseShelf.h"
#include "content/customization/StickerStage.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/ui/UIManager.h"
#include "tests/scenario/SavedGameTest.h"

namespace {

using game::LBCustomizationState;
using game::LunchBoxColorCode;

// The helpers holding ASSERT checks return void, as gtest requires, while those that return a
// value leave the checking to their caller.
class DecoratingABox : public testing_support::SavedGameTest {
 protected:
  // 200 coins cover one decoration: the test expects 125 afterwards, so the price is 75.
  void PrepareSave() override { engine::PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 200); }
  void UntilStartScreen() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 900))
        << "the start screen never showed its play button over a closed box";
    world().StepSeconds(1.0);  // the start screen finishes coming in
  }
  void UntilShown(const std::string& name, int frames = 300) {
    ASSERT_TRUE(world().StepUntil([&] { return Shown(name.c_str()); }, frames)) << name << " never showed";
  }
  bool CoinCounterShown() {
    // A missing screen object counts as not shown.
    const engine::GameObject* counter = game::UIManager::Instance()->m_Coin_Screen.Get();
    return counter && counter->ActiveInHierarchy();
  }
  game::LunchBoxCustomization* Flow() { return engine::FindObjectOfType<game::LunchBoxCustomization>(); }
  // Reads the colour from the front wall's shared material. The box must have a child called
  // Wall_Front with a mesh renderer, as nothing on the way is checked for null.
  engine::Color WallOf(engine::GameObject* box) {
    return box->GetTransform()->Find("Wall_Front")->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
  }
  // Picks a sticker, drags it over the box and confirms, as a player does.
  void DecorateWithASticker() {
    const game::LBStickerCode burger = game::LBStickerCode::Burger;
    // Guards the choice of sticker: the steps below expect a tap on the tile to lead straight to
    // placing it.
    ASSERT_FALSE(content::IsTryItSticker(burger));
    UntilShown(content::StickerTileName(burger));
    ASSERT_TRUE(engine::UIClick::Tap(content::StickerTileName(burger), world()));
    world().StepSeconds(1.5);  // the camera settles on the sticker shot
    engine::GameObject* painter = Flow()->GetTransform()->Find(content::kStickerDecalPainterName)->GetGameObject();
    // The decal follows the finger over the box: from the lid's middle towards its left front.
    const engine::Camera* camera = engine::Camera::Main();
    // Both ends of the drag are world points turned into screen points through the current camera.
    // That has to follow the wait above, because pixels worked out while the camera still moves
    // would point at another part of the box.
    const engine::Vector3 from = camera->WorldToScreenPoint({0.0f, 0.75f, 0.0f});
    const engine::Vector3 to = camera->WorldToScreenPoint({-0.45f, 0.75f, -0.25f});
    engine::InputSimulator(world()).Drag({{from.x, from.y}, {to.x, to.y}}, 20);
    const engine::Vector3 at = painter->GetTransform()->GetPosition();
    // The tolerance is tight enough to prove movement: x must end between -0.60 and -0.30 and z
    // between -0.40 and -0.10, so a decal left at the starting point, 0 on both axes, fails.
    EXPECT_NEAR(at.x, -0.45f, 0.15f);
    EXPECT_NEAR(at.z, -0.25f, 0.15f);
    ASSERT_TRUE(engine::UIClick::Tap(content::kStickersOkButtonName, world()));
  }
  // Some of the box's paint texture is covered.
  void ExpectTheStickerShows(engine::GameObject& box) {
    auto* painted = box.GetComponentInChildren<engine::PaintableTexture>(true);
    ASSERT_NE(painted, nullptr);
    const engine::Texture& texture = painted->GetTexture();
    int covered = 0;
    // Looks at every second pixel both ways, a quarter of the texture, and each one more than half
    // opaque adds 1. Passing 100 therefore stands for roughly 400 covered pixels, well beyond a
    // few stray ones.
    for (int y = 0; y < texture.GetHeight(); y += 2)
      for (int x = 0; x < texture.GetWidth(); x += 2) covered += texture.GetPixel(x, y).a > 0.5f;
    EXPECT_GT(covered, 100) << "the sticker was painted onto the model's texture";
  }
  static engine::Color Body(LunchBoxColorCode code) {
    // Takes the expected colour from the same table of schemes the content offers, so a retuned
    // palette needs no change here. A code without a scheme gives a default colour.
    for (const auto& scheme : content::BoxColors::Default().Schemes())
      if (scheme.code == code) return scheme.body;
    return {};
  }

};

TEST_F(DecoratingABox, FromTheStartScreenByTouchesAndTheLookOutlivesARestart) {
  UntilStartScreen();
  ASSERT_TRUE(engine::UIClick::Tap(content::kCustomizeButtonName, world()));
  UntilShown(content::kCustomizeByCoinsButtonName);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::LunchBoxCustomization);
  EXPECT_FALSE(Shown(content::kPlayButtonName));
  EXPECT_TRUE(Shown(content::kShelfStandName));
  EXPECT_TRUE(Shown(content::CustomizationBoxName(game::LunchBoxType::LunchBox1).c_str()));
  EXPECT_TRUE(CoinCounterShown()) << "the price is paid from the balance shown";

  ASSERT_TRUE(engine::UIClick::Tap(content::kCustomizeByCoinsButtonName, world()));
  const std::string red = content::ColorTileName(LunchBoxColorCode::red_White);
  UntilShown(red);
  EXPECT_EQ(game::SimpleSaveSystem::Instance()->GetCoins(), 125);
  // The counter is checked a moment after the colour tiles appear, which leaves it time to go.
  world().StepSeconds(0.2);
  EXPECT_FALSE(CoinCounterShown()) << "the colour stage has the screen to itself";
  ASSERT_TRUE(engine::UIClick::Tap(red, world()));
  ASSERT_TRUE(engine::UIClick::Tap(content::kColorOkButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return Flow()->State == LBCustomizationState::PlaceStikers; }, 120));
  world().StepSeconds(0.5);

  DecorateWithASticker();

  // The state none marks the end of the flow; the start screen is awaited only after it.
  ASSERT_TRUE(world().StepUntil([&] { return Flow()->State == LBCustomizationState::none; }, 600));
  UntilStartScreen();
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::GamePlay);
  EXPECT_EQ(WallOf(CurrentBox()->GetGameObject()), Body(LunchBoxColorCode::red_White))
      << "the level's box of the decorated model wears the colour";

  // From here the colour and the sticker can come only from what was saved.
  Restart();
  UntilStartScreen();
  EXPECT_EQ(WallOf(CurrentBox()->GetGameObject()), Body(LunchBoxColorCode::red_White));
  ExpectTheStickerShows(*CurrentBox()->GetGameObject());
  // A second charge would leave 50, and a save prepared afresh would hold 200 again.
  EXPECT_EQ(game::SimpleSaveSystem::Instance()->GetCoins(), 125) << "paid once";
}

// Day 5 offers a customisation level after its second box: the video in the unlock window makes
// the third box's model the one decorated, at once, and the box is then packed as usual.
class EarningACustomisationLevel : public DecoratingABox {
 protected:
  // Replaces the parent's save instead of adding to it, so the 200 coins are not set here: this
  // decoration is earned by the video. The day stands at its second box, and the third model is
  // already unlocked.
  void PrepareSave() override {
    engine::PlayerPrefs::SetInt("DayNumber", 5);
    engine::PlayerPrefs::SetInt("SceneIndex", 5);
    engine::PlayerPrefs::SetInt("MiniLevelNumber", 2);
    engine::PlayerPrefs::SetInt("GlobalLevelNumber", 18);
    engine::PlayerPrefs::SetInt("LunchBox3_UnlockedStatus", 1);
    // Videos end at once and earn their reward.
    channel::DesktopChannel::Get().UseSettings(channel::ChannelSettings::Parse(R"({"adDefaults": {"seconds": 0.2}})", "test"));
  }
};

TEST_F(EarningACustomisationLevel, TheWatchedOfferDecoratesTheNextBoxAtOnce) {
  // A new day opens with its daily reward.
  UntilShown("DailyRewardClaimButton");
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardClaimButton", world()));
  world().StepSeconds(1.0);
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));
  PlayBox();
  // The day's other window (a food) is claimed on the way.
  ASSERT_TRUE(world().StepUntil(
      [&] {
        // The condition acts as well as looks: whenever the food window's continue button is up it
        // taps it, and the wait goes on until the video offer appears. The food window may thus
        // come first or not at all.
        if (Shown("UnlockContinueButton")) engine::UIClick::Tap("UnlockContinueButton", world());
        return Shown("UnlockWatchVideoButton");
      },
      900));
  world().StepSeconds(0.5);
  ASSERT_TRUE(engine::UIClick::Tap("UnlockWatchVideoButton", world()));
  // The long limit covers the video and the way into the colour stage. The text after it is built
  // only on failure and allows for there being no current box.
  ASSERT_TRUE(world().StepUntil([&] { return Flow()->State == LBCustomizationState::SelectColor; }, 1800))
      << game::ToString(game::GameManager::Instance()->State) << " canCustomize " << game::GameManager::Instance()->CanCustomizeLB << " box " << (CurrentBox() ? game::ToString(CurrentBox()->State()) : "none");
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::LunchBoxCustomization);
  EXPECT_TRUE(Shown(content::CustomizationBoxName(game::LunchBoxType::LunchBox3).c_str()));
  EXPECT_FALSE(Shown(content::kCustomizeBackButtonName));

  const std::string green = content::ColorTileName(LunchBoxColorCode::green_White);
  UntilShown(green);
  ASSERT_TRUE(engine::UIClick::Tap(green, world()));
  ASSERT_TRUE(engine::UIClick::Tap(content::kColorOkButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return Flow()->State == LBCustomizationState::PlaceStikers; }, 300));
  UntilShown(content::kStickersOkButtonName);
  // No sticker is picked this time, so confirming an undecorated box must also finish the stage.
  ASSERT_TRUE(engine::UIClick::Tap(content::kStickersOkButtonName, world()));
  EXPECT_FALSE(game::GameManager::Instance()->CanCustomizeLB) << "one decoration per earned level";

  UntilStartScreen();
  game::LunchBox* box = CurrentBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetComponent<game::LunchBoxData>()->Type, game::LunchBoxType::LunchBox3);
  EXPECT_EQ(WallOf(box->GetGameObject()), Body(LunchBoxColorCode::green_White));
  // Packs the decorated box to show that it still plays like an ordinary one.
  PlayBox();
}

}  // namespace
