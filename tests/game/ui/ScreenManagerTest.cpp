/*
 * Checks how UIManager turns game and box events into visible panels, and how the buttons on those
 * panels act back on the game. The fixture gives the manager plain objects as panels, so a test
 * only has to invoke a static event or call the manager, step the clock and look at what is
 * active. Many checks sit just before and just after a delay, which makes the step lengths part of
 * what is tested. The last tests cover single components that live on such screens.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/VoskGameManager.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/ui/ActiveScreenUI.h"
#include "game/ui/ButtonInteractableDisable.h"
#include "game/ui/CongratsContinueButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinScreenUI.h"
#include "tests/support/GameTest.h"

using namespace game;
using testing_support::GameTest;

namespace {

class ScreenManager : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::GameObject* object = MakeObject("UIManager");
    ui = object->AddComponent<UIManager>();
    auto panel = [&](const char* name) {
      engine::GameObject* p = MakeObject(name, object->GetTransform());
      // Panels start hidden, so one that a test finds active was shown by the manager or by the
      // test itself.
      p->SetActive(false);
      return p;
    };
    ui->m_Start_Screen = panel("Start");
    ui->m_Active_Screen = panel("Active");
    ui->m_Fail_Screen = panel("Fail");
    ui->m_Coin_Screen = panel("Coins");
    ui->m_Loading_Screen = panel("Loading");
    ui->m_Celebration_Screen = panel("Celebration");
    ui->m_Congrats_Screen = panel("Congrats");
    // Woken only after the panel fields are filled, so the manager never starts with empty ones.
    world().Wake(object);
  }
  // Must not be asked about WinScreen: Panel returns null for it, and this follows the pointer
  // unchecked.
  bool On(UIScreenType screen) { return ui->Panel(screen)->ActiveSelf(); }
  UIManager* ui = nullptr;
};

TEST_F(ScreenManager, ScheduledRequestsRunSideBySideAndTheLastToFinishDecides) {
  ui->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.5f, false);
  ui->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.1f, true);
  // At 0.15 s the second request, due at 0.1 s, has shown the panel. At 0.55 s the first, due at
  // 0.5 s, has hidden it, although it was made earlier.
  world().StepSeconds(0.15);
  EXPECT_TRUE(On(UIScreenType::CoinScreen));
  world().StepSeconds(0.4);
  EXPECT_FALSE(On(UIScreenType::CoinScreen));

  ui->ShowDisplayUIScreen(UIScreenType::WinScreen, 0.0f, true);
  world().Steps(2);
  EXPECT_EQ(ui->Panel(UIScreenType::WinScreen), nullptr) << "there is no win panel to switch";
}

TEST_F(ScreenManager, GameStatesSwitchThePanelsAtOnceAndLater) {
  // Switched on by hand, so that the hiding can be seen; the fixture leaves it off.
  ui->m_Start_Screen->SetActive(true);
  GameManager::s_OnStateChanged_event.Invoke(GameState::Loading);
  EXPECT_FALSE(On(UIScreenType::StartScreen));
  world().Steps(2);
  EXPECT_TRUE(On(UIScreenType::LoadingScreen));

  GameManager::s_OnStateChanged_event.Invoke(GameState::NewDayLoaded);
  // No step runs between the event and these checks. The old overlay has to go inside the call,
  // while the start and coin panels come up only after the wait below.
  EXPECT_FALSE(On(UIScreenType::LoadingScreen)) << "the loading overlay goes at once";
  EXPECT_FALSE(On(UIScreenType::StartScreen));
  world().StepSeconds(0.05);
  EXPECT_TRUE(On(UIScreenType::StartScreen));
  EXPECT_TRUE(On(UIScreenType::CoinScreen));
}

TEST_F(ScreenManager, TheStartScreenShowsOnlyWhileTheBoxWaitsClosed) {
  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::StartClosed);
  world().StepSeconds(0.12);
  EXPECT_TRUE(On(UIScreenType::StartScreen));
  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::PlayZoom);
  world().StepSeconds(0.05);
  // The hiding is delayed as well: the panel is still there 0.05 s after the zoom starts and gone
  // by 0.12 s.
  EXPECT_TRUE(On(UIScreenType::StartScreen));
  world().StepSeconds(0.07);
  EXPECT_FALSE(On(UIScreenType::StartScreen));
  EXPECT_FALSE(On(UIScreenType::CoinScreen));
}

TEST_F(ScreenManager, AFinishedBoxBringsUpTheCongratulationPanelWhoseButtonLetsTheDayGoOn) {
  engine::GameObject* panelsObject = MakeObject("VoskGameManager");
  auto* vosk = panelsObject->AddComponent<VoskGameManager>();
  world().Wake(panelsObject);
  engine::GameObject* buttonObject = MakeObject("Continue", ui->m_Congrats_Screen->GetTransform());
  auto* continueButton = buttonObject->AddComponent<CongratsContinueButton>();
  continueButton->continueButton = buttonObject->AddComponent<engine::Button>();
  world().Wake(buttonObject);

  LunchBox::s_OnLunchBoxCompleted_event.Invoke();
  // Half the delay must not be enough; the other half plus 0.05 s must be.
  world().StepSeconds(UIManager::kCongratsAfterBoxBurst * 0.5);
  EXPECT_FALSE(ui->m_Congrats_Screen->ActiveSelf()) << "the box's burst shows first";
  world().StepSeconds(UIManager::kCongratsAfterBoxBurst * 0.5 + 0.05);
  EXPECT_TRUE(ui->m_Congrats_Screen->ActiveSelf());
  world().Step();
  EXPECT_TRUE(vosk->congratsWaiting);
  GameManager::Instance()->ChangeHaltState(GameHaltState::HaltTheGame);
  // A refused click has to leave both the flag and the panel as they were, or the day could go on
  // without the panel being answered.
  continueButton->continueButton->Click();
  EXPECT_TRUE(vosk->congratsWaiting) << "ignored while the game is halted";
  EXPECT_TRUE(ui->m_Congrats_Screen->ActiveSelf());
  GameManager::Instance()->ChangeHaltState(GameHaltState::UnHaltTheGame);
  continueButton->continueButton->Click();
  EXPECT_FALSE(vosk->congratsWaiting);
  EXPECT_FALSE(ui->m_Congrats_Screen->ActiveSelf());

  // First the day starts loading with the panel already up, which has to close it at once.
  LunchBox::s_OnLunchBoxCompleted_event.Invoke();
  world().StepSeconds(UIManager::kCongratsAfterBoxBurst + 0.05);
  GameManager::s_OnStateChanged_event.Invoke(GameState::Loading);
  EXPECT_FALSE(ui->m_Congrats_Screen->ActiveSelf()) << "a loading day takes the last box's panel away";

  LunchBox::s_OnLunchBoxCompleted_event.Invoke();
  // Now the loading comes while the panel's delay is still running. There is no panel to hide yet,
  // so the pending request itself must be dropped.
  GameManager::s_OnStateChanged_event.Invoke(GameState::Loading);
  world().StepSeconds(UIManager::kCongratsAfterBoxBurst + 0.05);
  EXPECT_FALSE(ui->m_Congrats_Screen->ActiveSelf()) << "nor does the panel of a box whose day went away come back";
}

TEST_F(ScreenManager, NextOnTheWinScreenAnnouncesAfterTwoSecondsThenHidesAndLoads) {
  engine::GameObject* winObject = MakeObject("Win");
  auto* win = winObject->AddComponent<WinScreenUI>();
  win->m_Next_Button = winObject->AddComponent<engine::Button>();
  world().Wake(winObject);
  GameManager* game = GameManager::Instance();
  world().Steps(3);
  // Both panels are switched on by hand, to show that the start panel is hidden in the end while
  // the loading panel is up.
  ui->m_Start_Screen->SetActive(true);
  ui->m_Loading_Screen->SetActive(true);

  win->NextButtonClicked();
  EXPECT_FALSE(win->m_Next_Button->GetInteractable());
  // Counted from the click, the checks fall at 1.9 s, 2.95 s and 3.05 s. The event comes at 2 s
  // and the panels go 1 s later, so only the last check finds the start panel gone.
  world().StepSeconds(1.9);
  EXPECT_TRUE(On(UIScreenType::StartScreen));
  world().StepSeconds(1.05);
  EXPECT_TRUE(On(UIScreenType::StartScreen)) << "panels go 1 s after the event";
  world().StepSeconds(0.1);
  EXPECT_FALSE(On(UIScreenType::StartScreen));
  EXPECT_TRUE(On(UIScreenType::LoadingScreen));
  EXPECT_EQ(game->State, GameState::Loading);
}

TEST_F(ScreenManager, AButtonGroupListsEachButtonOnce) {
  engine::GameObject* group = MakeObject("Group");
  auto* buttons = group->AddComponent<ButtonInteractableDisable>();
  MakeObject("A", group->GetTransform())->AddComponent<engine::Button>();
  MakeObject("B", group->GetTransform())->AddComponent<engine::Button>();
  world().Wake(group);
  // Going off and on enables the group a second time. If it added its buttons again without
  // clearing the list, there would be 4 instead of 2.
  group->SetActive(false);
  group->SetActive(true);
  // Fatal on a wrong size, because the next lines index the list.
  ASSERT_EQ(buttons->Buttons().size(), 2u);
  buttons->IsNotInterctable();
  EXPECT_FALSE(buttons->Buttons()[0]->GetInteractable());
  buttons->IsInterctable();
  EXPECT_TRUE(buttons->Buttons()[1]->GetInteractable());
}

TEST_F(ScreenManager, TheInPlayHeaderNamesTheDayNotTheMiniLevel) {
  // The two numbers differ, so the header shows which key it reads: 3 for the day, not 17.
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_DayNum_Key, 3);
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 17);
  engine::GameObject* header = MakeObject("Header");
  auto* active = header->AddComponent<ActiveScreenUI>();
  active->m_Level_Text = MakeObject("Level", header->GetTransform())->AddComponent<engine::Text>();
  active->m_Score_Text = MakeObject("Score", header->GetTransform())->AddComponent<engine::Text>();
  // A leftover score, which waking the header has to replace with 0.
  active->m_Score_Text->SetText("42");
  world().Wake(header);
  EXPECT_EQ(active->m_Level_Text->GetText(), "Level- 3");
  EXPECT_EQ(active->m_Score_Text->GetText(), "0");
}

}  // namespace
