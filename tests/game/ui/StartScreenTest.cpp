/*
 * Checks what the start screen shows each time it is enabled and what its buttons do, and how the
 * tray strip lays out its sets. Most of the screen's state comes from PlayerPrefs, so a test
 * writes the keys first and then calls Show, which switches the root off and on to make the screen
 * read them again. Build has to come before either, as it creates the objects that the screen's
 * fields point to. The strip test needs none of this and builds its own objects.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/StartScreenUI.h"
#include "game/ui/ThreeDScrollBar.h"
#include "tests/support/GameTest.h"

using namespace game;
using engine::PlayerPrefs;
using testing_support::GameTest;

namespace {

// Counts the play events as another part of the game would hear them. It listens only while
// enabled, so it is taken off the static event when it is disabled.
class PlayCounter : public engine::Behaviour {
 public:
  int plays = 0;
  void OnPlay() { ++plays; }

 protected:
  void OnEnable() override { StartScreenUI::s_PlayButtonClicked_event.Add(this, &PlayCounter::OnPlay); }
  void OnDisable() override { StartScreenUI::s_PlayButtonClicked_event.Remove(this, &PlayCounter::OnPlay); }
};

class StartScreen : public GameTest {
 protected:
  // The screen starts inactive, as the screen manager keeps it until a box waits closed.
  void Build() {
    root = MakeObject("StartScreen");
    screen = root->AddComponent<StartScreenUI>();
    auto child = [&](const char* name) { return MakeObject(name, root->GetTransform()); };
    screen->kitchenUpgardeButton_Gobj = child("Kitchen");
    screen->dailyRewardButton_Gobj = child("DailyReward");
    // The list holds the addresses of the fields, so the assignment through slot fills the
    // screen's own members. All three start hidden, and one that is active later was lit by the
    // screen.
    for (auto* slot : {&screen->upgradeIndicator_KitchenButton_Gobj, &screen->upgradeIndicator_LunchBoxCustButton_Gobj,
                       &screen->upgradeIndicator_DailyReward_Gobj}) {
      *slot = child("Indicator");
      (*slot)->SetActive(false);
    }
    screen->soundBtn = child("Sound")->AddComponent<engine::Button>();
    screen->soundStatus_Text = child("SoundLabel")->AddComponent<engine::Text>();
    screen->hapticsStatus_Text = child("HapticsLabel")->AddComponent<engine::Text>();
    screen->musicStatus_Text = child("MusicLabel")->AddComponent<engine::Text>();
    // These names are also the PlayerPrefs keys under which the item levels are stored.
    screen->kitchenUpgradeItemTypes = {"Oven", "Fridge", "Sink"};
    root->SetActive(false);
    world().Wake(root);
  }
  void Show() {
    root->SetActive(false);
    root->SetActive(true);
  }
  engine::GameObject* root = nullptr;
  StartScreenUI* screen = nullptr;
};

TEST_F(StartScreen, EntryButtonsAppearFromGlobalLevelFour) {
  Build();
  // Levels 3 and 4 lie on either side of the limit, and the same screen is shown twice, so the
  // second Show has to turn the buttons on again.
  for (auto [level, shown] : {std::pair{3, false}, {4, true}}) {
    PlayerPrefs::SetInt("GlobalLevelNumber", level);
    Show();
    EXPECT_EQ(screen->kitchenUpgardeButton_Gobj->ActiveSelf(), shown) << "level " << level;
    EXPECT_EQ(screen->dailyRewardButton_Gobj->ActiveSelf(), shown) << "level " << level;
  }
}

TEST_F(StartScreen, TheKitchenIndicatorNeedsTheCoinsForTheNextLevelBelowTen) {
  Build();
  struct Case {
    int coins, itemLevel;
    bool lit;
  };
  // At level 2 one coin decides: 349 is too few and 350 is enough. At level 10 even 5000 coins
  // light nothing, as there is no next level. Each amount is above 75, so the customisation
  // indicator is lit in all three.
  for (const Case c : {Case{349, 2, false}, Case{350, 2, true}, Case{5000, 10, false}}) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, level " << c.itemLevel);
    PlayerPrefs::SetInt("Coins", c.coins);
    // All items get the same level, so no cheaper one can light the indicator by itself.
    for (const char* item : {"Oven", "Fridge", "Sink"}) PlayerPrefs::SetInt(item, c.itemLevel);
    Show();
    EXPECT_EQ(screen->upgradeIndicator_KitchenButton_Gobj->ActiveSelf(), c.lit);
    EXPECT_TRUE(screen->upgradeIndicator_LunchBoxCustButton_Gobj->ActiveSelf()) << "75 coins light customisation";
  }
  root->SetActive(false);
  EXPECT_FALSE(screen->upgradeIndicator_LunchBoxCustButton_Gobj->ActiveSelf()) << "hidden with the screen";
}

TEST_F(StartScreen, PlayIsIgnoredWhileHaltedButCustomisationIsNot) {
  Build();
  engine::GameObject* counterObject = MakeObject("counter");
  auto* counter = counterObject->AddComponent<PlayCounter>();
  world().Wake(counterObject);
  GameManager* game = GameManager::Instance();
  world().Steps(3);
  game->ChangeHaltState(GameHaltState::HaltTheGame);
  screen->Play_Button_Clicked();
  EXPECT_EQ(counter->plays, 0);
  // Unlike play, this goes through during the halt and leaves the screen, which is why the next
  // play tap is ignored even after the halt has ended.
  screen->LBCustomize_Button_Clicked();
  world().StepSeconds(0.2);
  EXPECT_EQ(game->State, GameState::LunchBoxCustomization);
  game->ChangeHaltState(GameHaltState::none);
  screen->Play_Button_Clicked();
  EXPECT_EQ(counter->plays, 0) << "the screen was already left for customisation";
  // Enabling the screen again makes it accept one play tap; the one after that is ignored until it
  // is shown anew.
  Show();  // back from customisation
  screen->Play_Button_Clicked();
  EXPECT_EQ(counter->plays, 1);
  screen->Play_Button_Clicked();
  EXPECT_EQ(counter->plays, 1) << "a second tap while the box starts zooming in";
}

TEST_F(StartScreen, TheSettingSwitchesFlipTheirLabels) {
  Build();
  Show();
  EXPECT_EQ(screen->soundStatus_Text->GetText(), "音效 : 开");
  EXPECT_EQ(screen->hapticsStatus_Text->GetText(), "震动 : 开");
  EXPECT_EQ(screen->musicStatus_Text->GetText(), "音乐 : 开");
  // Goes through the button, so it also checks that the screen has hooked up its click. The
  // haptics switch below is called directly.
  screen->soundBtn->Click();
  EXPECT_EQ(screen->soundStatus_Text->GetText(), "音效 : 关");
  screen->soundBtn->Click();
  EXPECT_EQ(screen->soundStatus_Text->GetText(), "音效 : 开");
  screen->HapticOnOff_Button();
  EXPECT_EQ(screen->hapticsStatus_Text->GetText(), "震动 : 关");
}

class TrayStrip : public GameTest {};

TEST_F(TrayStrip, LaysOutItsElementsAndKnowsItsEdges) {
  EXPECT_NEAR(ThreeDScrollBar::ClampFor(4), 1.975f, 1e-5f);
  engine::GameObject* stripObject = MakeObject("Strip");
  auto* strip = stripObject->AddComponent<ThreeDScrollBar>();
  for (int i = 0; i < 3; ++i) {
    strip->threeDScrollElements.emplace_back(
        MakeObject("Set", stripObject->GetTransform())->AddComponent<ThreeDScrollElement>());
  }
  world().Wake(stripObject);
  world().Step();
  // The third set has index 2 and sits 2.0 to the right of the fixed position.
  EXPECT_EQ(strip->threeDScrollElements[2]->GetTransform()->GetLocalPosition(),
            strip->fixedPos + engine::Vector3(2.0f, 0.0f, 0.0f));
  EXPECT_FALSE(strip->ScrollRight);
  EXPECT_TRUE(strip->ScrollLeft) << "the last set lies beyond the right edge";

  // Two ways for a set to drop out: one is destroyed, the other only switched off. One of three
  // remains, and with nothing beyond either edge both scroll flags go out.
  engine::Destroy(strip->threeDScrollElements[1]->GetGameObject());
  strip->threeDScrollElements[2]->GetGameObject()->SetActive(false);
  world().Steps(2);
  ASSERT_EQ(strip->threeDScrollElements.size(), 1u) << "missing and inactive sets leave the strip";
  EXPECT_FALSE(strip->ScrollLeft);
  EXPECT_FALSE(strip->ScrollRight);
}

}  // namespace
