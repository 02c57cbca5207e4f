/*
 * Builds the main scene's screens and hands the ones to be switched to the UIManager on the canvas
 * root. Most screens are children of that root, while the coin counter, the pop-ups and the
 * tutorial go under the caller's parent. Results of early builders feed later ones: the start
 * screen gives its rate-us button and panel to the rate-us pop-up, and the counter's coin icon
 * goes to the win screen, the celebration and the coin overlay.
 */
#include "content/ui/MainScreens.h"

#include "content/ui/CelebrationScreen.h"
#include "content/ui/CoinHud.h"
#include "content/ui/CongratsPanel.h"
#include "content/ui/FeedbackMoments.h"
#include "content/ui/PlayScreens.h"
#include "content/ui/RateUsPopup.h"
#include "content/ui/ResultScreens.h"
#include "content/ui/ScoreScreens.h"
#include "content/ui/ScreenCanvas.h"
#include "content/ui/StartScreenLayout.h"
#include "content/ui/TutorialScreens.h"
#include "engine/ui/Canvas.h"
#include "game/core/FirstBoxTutorial.h"
#include "game/debug/DevOptions.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/UIManager.h"

namespace content {

game::UIManager* BuildMainScreens(game::CoinManager& coins, engine::Transform* parent) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("UICanvas", parent, screens::kScreensOrder);
  engine::Transform* root = canvas->GetTransform();
  auto* manager = canvas->GetGameObject()->AddComponent<game::UIManager>();

  // Sibling order is drawing order: the loading overlay covers everything on this canvas.
  const StartScreenObjects start = BuildStartScreen(root);
  manager->m_Start_Screen = start.panel;
  BuildNarrativeProgressBar(root);
  manager->m_Active_Screen = BuildActiveScreen(root);
  manager->m_Fail_Screen = BuildFailScreen(root);
  BuildGameTip(root);
  manager->m_Congrats_Screen = BuildCongratsPanel(parent);
  // The screen manager outlives the day scenes; so does the panel it shows.
  engine::DontDestroyOnLoad(manager->m_Congrats_Screen);
  // Must come before the win screen and the celebration, since both are built with its coin icon.
  const CoinCounterObjects counter = BuildCoinCounter(parent);
  BuildWinScreen(root, counter.coinIcon);
  manager->CelebrationScreen = BuildCelebrationScreen(parent, counter.coinIcon);
  manager->m_Celebration_Screen = manager->CelebrationScreen->GetGameObject();
  engine::DontDestroyOnLoad(manager->m_Celebration_Screen);
  manager->m_Coin_Screen = counter.panel;
  manager->m_Loading_Screen = BuildLoadingScreen(root);
  // The counter starts hidden; deactivating it leaves the coinIcon pointer valid for the overlay
  // built next.
  counter.panel->SetActive(false);

  BuildCoinOverlay(coins, counter.coinIcon);
  BuildRateUsPopup(parent, start.rateUsButton, start.panel);
  engine::DontDestroyOnLoad(BuildFirstBoxTutorial(parent)->GetGameObject());
  if (game::DevOptions::IsDevBuild()) BuildVideoMoments();
  return manager;
}

}  // namespace content
