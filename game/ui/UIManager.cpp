/*
 * Turns game, box and customisation events into panels being shown or hidden. Most changes go
 * through ShowDisplayUIScreen, which starts a coroutine per request, while the Quick methods act
 * at once; a state change therefore clears the panels first and lets the delayed requests bring
 * back the ones it wants. Pending requests are not cancelled, so for one panel the last to fire
 * decides. The congratulation panel is kept apart from the others and is guarded by a completion
 * counter.
 */
#include "game/ui/UIManager.h"

#include "game/core/GameManager.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/lunchbox/LunchBox.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/FailScreenUI.h"
#include "game/ui/WinScreenUI.h"

namespace game {

void UIManager::OnEnable() {
  GameManager::s_OnStateChanged_event.Add(this, &UIManager::CheckGameStateAndEnableUI);
  WinScreenUI::s_NextButtonClicked_event.Add(this, &UIManager::DisableAllDisplay);
  FailScreenUI::s_ContinueButtonClick_Event.Add(this, &UIManager::DisableAllDisplay);
  LunchBox::s_OnStateChanged_event.Add(this, &UIManager::OnLunchBoxState);
  LunchBox::s_OnLunchBoxCompleted_event.Add(this, &UIManager::OnLunchBoxCompleted);
  LunchBoxCustomization::s_OnLBCustomizationState_event.Add(this, &UIManager::OnLBCustomizationState);
}

// Matches OnEnable line for line; a handler left registered would run twice per event after the
// next enable.
void UIManager::OnDisable() {
  GameManager::s_OnStateChanged_event.Remove(this, &UIManager::CheckGameStateAndEnableUI);
  WinScreenUI::s_NextButtonClicked_event.Remove(this, &UIManager::DisableAllDisplay);
  FailScreenUI::s_ContinueButtonClick_Event.Remove(this, &UIManager::DisableAllDisplay);
  LunchBox::s_OnStateChanged_event.Remove(this, &UIManager::OnLunchBoxState);
  LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &UIManager::OnLunchBoxCompleted);
  LunchBoxCustomization::s_OnLBCustomizationState_event.Remove(this, &UIManager::OnLBCustomizationState);
}

// A null result means there is nothing to switch, and the callers test for it. The win screen has
// no panel here, and the final return covers values outside the enum.
engine::GameObject* UIManager::Panel(UIScreenType screenType) const {
  switch (screenType) {
    case UIScreenType::StartScreen: return m_Start_Screen.Get();
    case UIScreenType::ActiveScreen: return m_Active_Screen.Get();
    case UIScreenType::WinScreen: return nullptr;
    case UIScreenType::FailScreen: return m_Fail_Screen.Get();
    case UIScreenType::CoinScreen: return m_Coin_Screen.Get();
    case UIScreenType::LoadingScreen: return m_Loading_Screen.Get();
    case UIScreenType::CelebrationScreen: return m_Celebration_Screen.Get();
  }
  return nullptr;
}

void UIManager::ShowDisplayUIScreen(UIScreenType screenType, float delay, bool status) {
  StartCoroutine(DelayUIDisplay(screenType, delay, status));
}

engine::Routine UIManager::DelayUIDisplay(UIScreenType screenType, float delay, bool status) {
  co_await engine::Seconds(delay);
  if (engine::GameObject* panel = Panel(screenType)) panel->SetActive(status);
  // The celebration screen is also told its new state, after its panel has been switched, so on
  // opening its object is already active when ChangeState runs.
  if (screenType == UIScreenType::CelebrationScreen && CelebrationScreen) {
    CelebrationScreen->ChangeState(status ? UIScreenState::Opened : UIScreenState::Closed);
  }
}

void UIManager::DisableAllDisplay() { StartCoroutine(DelayDisableAllDisplay()); }

// Waits one second of engine time and then hides the same set as SetPanelsActive; the loading
// screen and the congratulation panel are left alone.
engine::Routine UIManager::DelayDisableAllDisplay() {
  co_await engine::Seconds(1.0f);
  SetPanelsActive(false);
}

void UIManager::QuickAllUIDisable() {
  SetPanelsActive(false);
  if (m_Loading_Screen) m_Loading_Screen->SetActive(false);
}

void UIManager::QuickAllUIDisableNotLoadingScreen() { SetPanelsActive(false); }

// The list leaves out the loading screen, which QuickAllUIDisable adds itself, so the Loading
// state can clear the rest without making it flicker. A new panel type must be added here to be
// cleared on state changes.
void UIManager::SetPanelsActive(bool active) {
  for (UIScreenType screen : {UIScreenType::StartScreen, UIScreenType::ActiveScreen, UIScreenType::FailScreen,
                              UIScreenType::CoinScreen, UIScreenType::CelebrationScreen}) {
    if (engine::GameObject* panel = Panel(screen)) panel->SetActive(active);
  }
}

// Hiding is immediate and showing is delayed, so the order inside each case matters: a request
// made before the clearing would still fire after it. Only Loading and NewDayLoaded, the day
// changes, also take the congratulation panel away.
void UIManager::CheckGameStateAndEnableUI(GameState state) {
  switch (state) {
    case GameState::Loading:
      QuickAllUIDisableNotLoadingScreen();
      HideCongratulationPanel();
      ShowDisplayUIScreen(UIScreenType::LoadingScreen, 0.0f, true);
      break;
    case GameState::NewDayLoaded:
      QuickAllUIDisable();
      HideCongratulationPanel();
      ShowDisplayUIScreen(UIScreenType::StartScreen, 0.01f, true);
      ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.01f, true);
      break;
    case GameState::KitchenUpgrade:
    case GameState::LunchBoxCustomization:
      QuickAllUIDisable();
      ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.1f, true);
      break;
    case GameState::GamePlay:
      QuickAllUIDisable();
      ShowDisplayUIScreen(UIScreenType::StartScreen, 0.1f, true);
      ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.1f, true);
      break;
    case GameState::DayCompleted:
      QuickAllUIDisable();
      ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.0f, true);
      break;
    case GameState::None:
    case GameState::ShowCaseLunchBoxes:
      break;
  }
}

void UIManager::OnLBCustomizationState(LBCustomizationState state) {
  switch (state) {
    case LBCustomizationState::SelectLunchBox: ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.1f, true); break;
    case LBCustomizationState::SelectColor:
      // If the coin screen was requested at the same moment with the usual 0.1 s delay, this hide
      // at 0.125 s lands after it and wins.
      ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.125f, false);
      ShowDisplayUIScreen(UIScreenType::StartScreen, 0.125f, false);
      break;
    case LBCustomizationState::PlaceStikers: ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.0f, false); break;
    case LBCustomizationState::none: break;
  }
}

// Sends all three requests on every box state: StartClosed shows the start and coin screens and
// hides the header, Opened does the reverse, and any other state hides all three.
void UIManager::OnLunchBoxState(LunchBoxState state) {
  const bool waitingClosed = state == LunchBoxState::StartClosed;
  ShowDisplayUIScreen(UIScreenType::StartScreen, 0.1f, waitingClosed);
  ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.1f, waitingClosed);
  // The in-play header, with the day and the score, is up while the player fills the box.
  ShowDisplayUIScreen(UIScreenType::ActiveScreen, 0.1f, state == LunchBoxState::Opened);
}

// The panel belongs to a box of the day that is going away; the next day's first box arms its
// own flag when it opens. Only a day change takes it away: elsewhere the day waits on its button.
void UIManager::HideCongratulationPanel() {
  // Cancels a panel still waiting its turn: if completion 5 is pending, the counter becomes 6 and
  // the coroutine finds 5 != 6 when it wakes, so it shows nothing.
  ++congratsCompletion_;
  if (m_Congrats_Screen) m_Congrats_Screen->SetActive(false);
}

// The counter is raised before the coroutine starts, so the coroutine carries the current number;
// a second box completed during the wait outdates the first request.
void UIManager::OnLunchBoxCompleted() { StartCoroutine(ShowCongratulationPanel(++congratsCompletion_)); }

engine::Routine UIManager::ShowCongratulationPanel(int completion) {
  co_await engine::Seconds(kCongratsAfterBoxBurst);
  // Checked after the wait, not before, because the day may change or another box may finish in
  // the meantime.
  if (completion == congratsCompletion_ && m_Congrats_Screen) m_Congrats_Screen->SetActive(true);
}

}  // namespace game
