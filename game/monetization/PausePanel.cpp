/*
 * Runs a dialog whose whole game object is switched on and off, with a native ad that opens and
 * closes alongside it. Its buttons are subscribed only while the object is enabled, and both of
 * them end in Hide. Exit also raises the scene-reload event, hides the in-play panel and reports
 * the level to the statistics.
 */
#include "game/monetization/PausePanel.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/GamePanel.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void PausePanel::OnEnable() {
  if (exitBtn) exitBtn->onClick.Add(this, &PausePanel::OnExitClick);
  if (cancelBtn) cancelBtn->onClick.Add(this, &PausePanel::OnCancelClick);
}

void PausePanel::OnDisable() {
  // Mirrors OnEnable, so showing the dialog again does not leave a button with two subscriptions.
  if (exitBtn) exitBtn->onClick.Remove(this, &PausePanel::OnExitClick);
  if (cancelBtn) cancelBtn->onClick.Remove(this, &PausePanel::OnCancelClick);
}

void PausePanel::Show() {
  GetGameObject()->SetActive(true);
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
}

void PausePanel::Hide() {
  GetGameObject()->SetActive(false);
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
}

void PausePanel::OnExitClick() {
  GameManager::s_OnReloadScene_event.Invoke();
  VoskGameManager* vosk = VoskGameManager::instance.Get();
  // Either the scene's manager or its panel may be absent; the report and Hide below still run.
  if (GamePanel* gamePanel = vosk ? vosk->gamePanel.Get() : nullptr) gamePanel->Hide();
  // The level comes from the stored preferences, with 1 if none is stored yet, and is read after
  // the reload listeners have run.
  ZorvAdsManager::OnSelf_inGame(engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 1), 2);
  Hide();
}

}  // namespace game
