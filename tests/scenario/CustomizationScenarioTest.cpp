#include "content/customization/ColorStage.h"
#include "content/customization/CustomizationArea.h"
#include "content/customization/CustomizationPanels.h"
#include "content/customization/BoxColors.h"
#include "content/customization/ShowcaseShelf.h"
#include "content/customization/StickerStage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/customization/LunchBoxCustomization.h"
#include "tests/scenario/SavedGameTest.h"

namespace {

using game::LBCustomizationState;
using game::LunchBoxColorCode;

class DecoratingABox : public testing_support::SavedGameTest {
 protected:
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
  game::LunchBoxCustomization* Flow() { return engine::FindObjectOfType<game::LunchBoxCustomization>(); }
  engine::Color WallOf(engine::GameObject* box) {
    return box->GetTransform()->Find("Wall_Front")->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
  }
  static engine::Color Body(LunchBoxColorCode code) {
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

  ASSERT_TRUE(engine::UIClick::Tap(content::kCustomizeByCoinsButtonName, world()));
  const std::string red = content::ColorTileName(LunchBoxColorCode::red_White);
  UntilShown(red);
  EXPECT_EQ(game::SimpleSaveSystem::Instance()->GetCoins(), 125);
  ASSERT_TRUE(engine::UIClick::Tap(red, world()));
  ASSERT_TRUE(engine::UIClick::Tap(content::kColorOkButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return Flow()->State == LBCustomizationState::PlaceStikers; }, 120));
  world().StepSeconds(0.5);

  DecorateWithASticker();

  ASSERT_TRUE(world().StepUntil([&] { return Flow()->State == LBCustomizationState::none; }, 600));
  UntilStartScreen();
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::GamePlay);
  EXPECT_EQ(WallOf(CurrentBox()->GetGameObject()), Body(LunchBoxColorCode::red_White))
      << "the level's box of the decorated model wears the colour";

  Restart();
  UntilStartScreen();
  EXPECT_EQ(WallOf(CurrentBox()->GetGameObject()), Body(LunchBoxColorCode::red_White));
  ExpectTheStickerShows(*CurrentBox()->GetGameObject());
}

}  // namespace
