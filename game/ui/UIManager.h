#pragma once
// Switches the full-screen panels: by game state, by lunch-box state, and on request. Every switch
// is its own delayed routine; requests are never merged or cancelled, so the one that finishes
// last decides. Also brings up the congratulation panel once a box has finished.
#include "game/core/GameState.h"
#include "game/core/GenericSingleton.h"
#include "game/customization/LBCustomizationState.h"
#include "game/lunchbox/LunchBoxState.h"
#include "game/ui/UIScreenType.h"

namespace game {

class CelebrationScreenUI;

class UIManager : public GenericSingleton<UIManager> {
 public:
  // The finished box bursts into confetti as it completes; the congratulation panel comes up
  // over it once the burst has had its moment.
  static constexpr float kCongratsAfterBoxBurst = 0.9f;

  // Scene data.
  engine::Ref<engine::GameObject> m_Start_Screen;
  engine::Ref<engine::GameObject> m_Active_Screen;
  engine::Ref<engine::GameObject> m_Fail_Screen;
  engine::Ref<engine::GameObject> m_Coin_Screen;
  engine::Ref<engine::GameObject> m_Loading_Screen;
  engine::Ref<engine::GameObject> m_Celebration_Screen;
  // The payout panel on m_Celebration_Screen; its State follows the last finished switch.
  engine::Ref<CelebrationScreenUI> CelebrationScreen;
  // Shown once per finished box, before its payout; its continue button hides it again.
  engine::Ref<engine::GameObject> m_Congrats_Screen;

  void ShowDisplayUIScreen(UIScreenType screenType, float delay, bool status);
  void DisableAllDisplay();
  void QuickAllUIDisable();
  void QuickAllUIDisableNotLoadingScreen();

  void CheckGameStateAndEnableUI(GameState state);
  void OnLunchBoxState(LunchBoxState state);
  void OnLBCustomizationState(LBCustomizationState state);
  void OnLunchBoxCompleted();

  engine::GameObject* Panel(UIScreenType screenType) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DelayUIDisplay(UIScreenType screenType, float delay, bool status);
  engine::Routine DelayDisableAllDisplay();
  void SetPanelsActive(bool active);
  void HideCongratulationPanel();
  engine::Routine ShowCongratulationPanel(int completion);

  // Counts finished boxes and day changes, so a panel due for a box whose day has gone away
  // since stays hidden.
  int congratsCompletion_ = 0;
};

}  // namespace game
