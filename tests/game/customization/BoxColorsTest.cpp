/*
 * Checks lunch box colours from the scheme file to the painted model. A tap on a colour tile in
 * the customization flow repaints the box out front and saves the choice under that box's own key,
 * while a box built for a level only reads the saved value when it is shown. Other tests cover
 * faulty scheme entries, tiles that need a video first, the teaser that cycles through colours,
 * and a setter that tints a single renderer. Expected colours are looked up in the shipped
 * schemes, so changing a shade there does not break these tests.
 */
#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxModel.h"
#include "content/customization/BoxColors.h"
#include "content/customization/BoxDecoration.h"
#include "content/customization/ColorStage.h"
#include "content/customization/CustomizationPanels.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/customization/ColorSetter.h"
#include "game/customization/LunchBoxColorSelecter.h"
#include "game/customization/LunchBoxPopColorAnimate.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace customization_tests {
namespace {

using game::LBCustomizationState;
using game::LunchBoxColorCode;
using game::LunchBoxType;

// The part is a path below the box, such as "Lid/LidLock". This reads the shared material, so a
// tint applied only to the renderer would not show up here.
engine::Color ColorOf(engine::GameObject* box, const char* part) {
  return box->GetTransform()->Find(part)->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
}

// Throws when a code has no scheme, which ends the test with the code's name instead of comparing
// against a wrong colour.
const content::BoxColorScheme& Scheme(LunchBoxColorCode code) {
  for (const auto& scheme : content::BoxColors::Default().Schemes()) {
    if (scheme.code == code) return scheme;
  }
  throw std::runtime_error("no scheme " + game::ToString(code));
}

// Counts the matching events still in the recent list, including earlier ones, so a caller
// compares the counts from before and after an action.
int Recent(const std::string& name) {
  int count = 0;
  for (const game::AnalyticsEvent& event : game::LumoAnalyticsService::RecentEvents()) count += event.name == name;
  return count;
}

// An empty result means that nothing has been saved for this type, or that an empty string was.
std::string SavedColor(LunchBoxType type) { return engine::PlayerPrefs::GetString(game::ToString(type) + "_LunchBoxColor", ""); }

class BoxColors : public CustomizationTest {
 protected:
  // Into the colour stage with LunchBox1 out front.
  void OpenColors() {
    Build({}, 100);
    game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
    PressCustomize();
    ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
    world().Steps(2);
    ASSERT_EQ(flow_->State, LBCustomizationState::SelectColor);
  }
  // A level box of `type` as the day scenes build it, shown.
  engine::GameObject* LevelBox(LunchBoxType type) {
    engine::GameObject* box = content::LunchBoxModelPrefab(*content::BoxModels::Default().Find(type)).Build();
    content::AddBoxDecoration(*box, true);
    // One step lets the new box start up and take on its saved colour before a test looks at it.
    world().Step();
    return box;
  }
};

TEST_F(BoxColors, TheShippedSchemesAreElevenDistinctOnesWithThreeTryItTiles) {
  const auto& colors = content::BoxColors::Default();
  EXPECT_TRUE(colors.Errors().empty());
  ASSERT_EQ(colors.Schemes().size(), 11u);
  int tryIt = 0;
  for (std::size_t i = 0; i < colors.Schemes().size(); ++i) {
    // The schemes must stand in the order of the enum, starting at 1: the entry at index 0 has
    // code 1 and the one at index 10 has code 11.
    EXPECT_EQ(static_cast<int>(colors.Schemes()[i].code), static_cast<int>(i) + 1);
    tryIt += colors.Schemes()[i].tryIt;
  }
  EXPECT_EQ(tryIt, 3);
}

TEST_F(BoxColors, MistakesInTheSchemesNameTheEntryAndTheField) {
  struct Case {
    const char* entry;
    const char* mistake;
  };
  // "none" is refused just like a name that does not exist. The last row is well formed and fails
  // only because its code repeats the good entry placed before it.
  const Case cases[] = {
      {R"({"code": "teal_White", "body": "#000000", "lid": "#FFFFFF", "accent": "#FFFFFF"})", "unknown colour code"},
      {R"({"code": "none", "body": "#000000", "lid": "#FFFFFF", "accent": "#FFFFFF"})", "unknown colour code"},
      {R"({"code": "red_White", "body": "#000000", "accent": "#FFFFFF"})", "field \"lid\": missing"},
      {R"({"code": "red_White", "body": "red", "lid": "#FFFFFF", "accent": "#FFFFFF"})", "field \"body\""},
      {R"({"code": "jeansBlue_White", "body": "#000000", "lid": "#FFFFFF", "accent": "#FFFFFF"})", "earlier entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The good entry comes first as entry 0, so the faulty one is reported as entry 1, counting
    // from zero.
    const std::string text = std::string(R"({"colors": [{"code": "jeansBlue_White", "body": "#5E81B5", "lid": "#FFFFFF",
                                          "accent": "#FFFFFF"}, )") + c.entry + "]}";
    const content::BoxColors colors = content::BoxColors::Parse(text, "box_colors.json");
    ASSERT_EQ(colors.Errors().size(), 1u);
    EXPECT_NE(colors.Errors()[0].find("box_colors.json: entry 1"), std::string::npos) << colors.Errors()[0];
    EXPECT_NE(colors.Errors()[0].find(c.mistake), std::string::npos) << colors.Errors()[0];
    EXPECT_EQ(colors.Schemes().size(), 1u) << "the faulty entry is left out, the good one kept";
  }
}

TEST_F(BoxColors, EachChoiceRepaintsTheBoxAndIsSavedBeforeOk) {
  OpenColors();
  engine::GameObject* box = Box(LunchBoxType::LunchBox1);
  // Two choices in a row show that the later one replaces the earlier both in the save and on the
  // model, with OK not yet pressed.
  ASSERT_TRUE(Tap(content::ColorTileName(LunchBoxColorCode::red_White)));
  ASSERT_TRUE(Tap(content::ColorTileName(LunchBoxColorCode::green_White)));
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox1), "green_White");
  EXPECT_EQ(ColorOf(box, "Wall_Front"), Scheme(LunchBoxColorCode::green_White).body);
  EXPECT_EQ(ColorOf(box, "Lid"), Scheme(LunchBoxColorCode::green_White).lid);
  EXPECT_EQ(ColorOf(box, "Lid/LidLock"), Scheme(LunchBoxColorCode::green_White).accent);
  EXPECT_NE(ColorOf(box, "Floor/FloorLiner"), Scheme(LunchBoxColorCode::green_White).body) << "the liner stays";
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox3), "") << "only the model out front saves";

  ASSERT_TRUE(Tap(content::kColorOkButtonName));
  world().StepSeconds(0.2);
  EXPECT_EQ(flow_->State, LBCustomizationState::PlaceStikers);
}

TEST_F(BoxColors, ATryItColourIsChosenOnlyAfterItsVideo) {
  OpenColors();
  // A free colour is chosen first, so there is a known saved value that must stay in place while
  // the video runs.
  ASSERT_TRUE(Tap(content::ColorTileName(LunchBoxColorCode::pink_White)));
  ASSERT_TRUE(Tap(content::ColorTileName(LunchBoxColorCode::Yellow_Red)));
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox1), "pink_White") << "the video is still running";
  // Long enough for the video to end; the reward, not the tap, is what saves the colour.
  world().StepSeconds(1.5);
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox1), "Yellow_Red");
}

// Watching a video frees a tile only until the colour panel opens again. The test unlocks one,
// leaves for the stickers, comes back, and needs a second video for the same colour.
TEST_F(BoxColors, ReopeningTheColoursLocksTheTryItTilesAgain) {
  OpenColors();
  const std::string tile = content::ColorTileName(LunchBoxColorCode::skyblue_Yellow);
  ASSERT_TRUE(Tap(tile));
  world().StepSeconds(1.5);
  ASSERT_EQ(SavedColor(LunchBoxType::LunchBox1), "skyblue_Yellow");
  engine::GameObject* badge = world().FindGameObject(tile)->GetTransform()->Find("TryRv")->GetGameObject();
  EXPECT_FALSE(badge->ActiveSelf()) << "watched, the tile is free";

  // On to the stickers and back: the colour panel opens again.
  ASSERT_TRUE(Tap(content::kColorOkButtonName));
  world().StepSeconds(3.5);  // the interstitial after OK
  ASSERT_EQ(flow_->State, LBCustomizationState::PlaceStikers);
  // Taken before going back, so only impressions logged by reopening the panel are counted: three
  // try-it tiles give three.
  const int impressions = Recent("rvImpression");
  ASSERT_TRUE(Tap(content::kCustomizeBackButtonName));
  world().StepSeconds(0.3);
  ASSERT_EQ(flow_->State, LBCustomizationState::SelectColor);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_EQ(Recent("rvImpression") - impressions, 3) << "each try-it tile logs a fresh impression";
  // Choosing another colour first makes the next check meaningful, since the tile's own colour was
  // still saved from the earlier visit.
  ASSERT_TRUE(Tap(content::ColorTileName(LunchBoxColorCode::red_White)));
  ASSERT_TRUE(Tap(tile));
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox1), "red_White") << "locked again: the tap asks for a video";
  world().StepSeconds(1.5);
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox1), "skyblue_Yellow");
}

TEST_F(BoxColors, ALevelBoxShowsTheSavedColourWhenItShowsAndIgnoresChoices) {
  engine::PlayerPrefs::SetString("LunchBox2_LunchBoxColor", "purple_White");
  engine::GameObject* box = LevelBox(LunchBoxType::LunchBox2);
  EXPECT_EQ(ColorOf(box, "Wall_Left"), Scheme(LunchBoxColorCode::purple_White).body);

  // Index 1 is red_White, which differs from the saved purple_White, so a box that wrongly
  // listened to the event would change both its paint and its save.
  game::LunchBoxColor red = content::DefaultBoxColorData()->LunchBoxColors[1];
  game::LunchBoxColorSelecter::s_selectedLBColor_event.Invoke(red);
  EXPECT_EQ(SavedColor(LunchBoxType::LunchBox2), "purple_White");
  EXPECT_EQ(ColorOf(box, "Wall_Left"), Scheme(LunchBoxColorCode::purple_White).body);

  engine::PlayerPrefs::SetString("LunchBox2_LunchBoxColor", "orange_White");
  // Writing the key alone does not repaint the box; it reads the saved colour again when it is
  // switched off and on.
  box->SetActive(false);
  box->SetActive(true);
  EXPECT_EQ(ColorOf(box, "Wall_Left"), Scheme(LunchBoxColorCode::orange_White).body);
}

TEST_F(BoxColors, AModelWithoutAKnownSavedColourKeepsItsBuiltLook) {
  const content::BoxModel& model = *content::BoxModels::Default().Find(LunchBoxType::LunchBox2);
  // An empty value, a name that matches no code, and "none" all leave the body colour of the model
  // as it was built.
  for (const char* saved : {"", "teal_White", "none"}) {
    SCOPED_TRACE(saved);
    engine::PlayerPrefs::SetString("LunchBox2_LunchBoxColor", saved);
    EXPECT_EQ(ColorOf(LevelBox(LunchBoxType::LunchBox2), "Wall_Left"), model.body);
  }
}

// Changes fall due every 0.75 seconds. At 0.7 the box still has its built colour, at 0.8 it has
// the first scheme, and at 1.55 the second, since 1.5 has passed.
TEST_F(BoxColors, TheTeaserChangesColourEveryThreeQuartersOfASecondAndResumesWhereItStopped) {
  engine::GameObject* box = content::LunchBoxModelPrefab(*content::BoxModels::Default().Find(LunchBoxType::LunchBox1)).Build();
  auto* teaser = box->AddComponent<game::LunchBoxPopColorAnimate>();
  teaser->lbColorDataSO = content::DefaultBoxColorData();
  world().Step();
  const engine::Color built = ColorOf(box, "Wall_Front");
  world().StepSeconds(0.7);
  EXPECT_EQ(ColorOf(box, "Wall_Front"), built);
  world().StepSeconds(0.1);
  EXPECT_EQ(ColorOf(box, "Wall_Front"), Scheme(LunchBoxColorCode::jeansBlue_White).body);
  world().StepSeconds(0.75);
  EXPECT_EQ(ColorOf(box, "Wall_Front"), Scheme(LunchBoxColorCode::red_White).body);
  // Hiding the box must not send the teaser back to the first colour: 0.8 seconds after it shows
  // again, exactly one more change has happened, to the third scheme.
  box->SetActive(false);
  box->SetActive(true);
  world().StepSeconds(0.8);
  EXPECT_EQ(ColorOf(box, "Wall_Front"), Scheme(LunchBoxColorCode::green_White).body);
  // The index names the next colour to show, so after the schemes at 0, 1 and 2 it stands at 3.
  EXPECT_EQ(teaser->colorIndex, 3);
}

TEST_F(BoxColors, AColorSetterTintsItsRendererOnlyWhileItIsShown) {
  engine::GameObject* object = MakeObject("tinted");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("plain", engine::Color::White()));
  auto* setter = object->AddComponent<game::ColorSetter>();
  // Set before the first step, so the colour is already there when the tint is first checked.
  setter->color = engine::Color::Hex(0x70C3EB);
  world().Step();
  EXPECT_EQ(renderer->EffectiveColor(), engine::Color::Hex(0x70C3EB));
  // The tint belongs to this renderer alone. The shared material stays white, so other objects
  // drawn with the same material would keep their colour.
  EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(), engine::Color::White());
  object->SetActive(false);
  // Hiding takes the tint off again, and the renderer falls back to the colour of its material.
  EXPECT_EQ(renderer->EffectiveColor(), engine::Color::White());
  object->SetActive(true);
  EXPECT_EQ(renderer->EffectiveColor(), engine::Color::Hex(0x70C3EB)) << "shown again, tinted again";
}

}  // namespace
}  // namespace customization_tests
